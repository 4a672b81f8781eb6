-- A small room catalogue for the room tests. Some Flag values are stale on purpose: a commit of the
-- room-attribute dialog recomputes them (types 11 and 15).
INSERT INTO 部屋タイプ (タイプコード, 部屋タイプ, 床なし, 天井なし, 壁なし, 床面積, 建築面積, 施工面積, Flag) VALUES
    (0,  '居室',   0, 0, 0, 1, 1, 1, 112),
    (11, '和室',   0, 0, 0, 0, 0, 0, 0),
    (15, 'その他', 1, 1, 1, 1, 1, 1, 15);

-- Category 3 has no entries; 13 lies beyond the palette's places; entries use 5, which has no record.
INSERT INTO 分類リスト部屋 (分類ID, 分類名, DispCode) VALUES
    (1, '居室', 1),
    (2, '水回り', 2),
    (3, '空き', 3),
    (13, '外部', 4);

INSERT INTO 分類属性部屋 (RecID, 分類ID, リストID, DispCode) VALUES
    (1, 1, 1, 1),
    (2, 1, 2, 2),
    (3, 2, 3, 1);

-- 描画色 is 0x00BBGGRR: 8454143 = (255, 255, 128), 16744576 = (128, 128, 255), 12632256 = grey.
INSERT INTO 部屋リスト (部屋ID, 部屋名, 壁高, 床高, デフォルト, ｽﾀｲﾙ, 描画色, ｻｲｽﾞ表示, フラグ, 備品, 備品名, 画像, 分類ID, DispCode) VALUES
    (1, '洋室',     2400, 0,    1, 6,  16777215, 1, 112, -1,   NULL,   NULL,           1,    1),
    (2, '和室',     2400, NULL, 2, 8,  8454143,  1, 11,  NULL, '古い名', 'texture\tatami.bmp', 1, 2),
    (3, '浴室',     2200, 50,   3, 16, 16744576, 2, 112, 230,  NULL,   NULL,           2,    3),
    (4, '納戸',     2400, 0,    4, 0,  12632256, 3, 15,  -1,   NULL,   NULL,           5,    5),
    (5, '外部収納', 2100, 0,    5, 4,  12632256, 0, 112, -1,   NULL,   NULL,           13,   6);

INSERT INTO 部屋マスタ (シートID, シート名, シート属性, DispCode) VALUES
    (1, '洋室標準', 1, 1),
    (2, '和室標準', 2, 1),
    (3, '浴室標準', 3, 1),
    (4, '納戸標準', 4, 1),
    (5, '外部収納標準', 5, 1),
    (6, '外部収納上級', 5, 2);

INSERT INTO 積算部屋マスタ (シートID, 部位ID, 部材ID, 計算式) VALUES
    (1, 10, 1101, 'k1002'),
    (2, 70, 1105, 'k1002/2'),
    (3, 10, 1103, 'k1002'),
    (4, 10, 1101, 'k1002'),
    (5, 30, 1301, 'k1001'),
    (6, 30, 1302, 'k1001');

INSERT INTO 部位マスタ部屋 (部位ID, 部位, 部材ID, 計算式) VALUES
    (10, '床仕上', 1101, 'k1002'),
    (30, '壁仕上', 1301, 'k1001');
