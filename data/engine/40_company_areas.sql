-- The user's company block (filled in by the user in the sheet options) and the area table, whose
-- rows 1 to 10 the area writer updates.
INSERT INTO 会社情報 (Mark, 会社名, 郵便番号, 会社所在地1, 会社所在地2, TEL番号, FAX番号) VALUES
    (1, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO 面積表 (ID, 面積, DispFlag) VALUES
    (1, 0, 0),
    (2, 0, 0),
    (3, 0, 0),
    (4, 0, 0),
    (5, 0, 0),
    (6, 0, 0),
    (7, 0, 0),
    (8, 0, 0),
    (9, 0, 0),
    (10, 0, 0);
