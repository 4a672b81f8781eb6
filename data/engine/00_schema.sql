-- The engine database: every table the package keeps in jx_Engine3.mfl.
--
-- Declared types name the widths the program reads and writes: INT16 and INT32 are signed integers
-- of 16 and 32 bits, FLOAT a 32-bit float, DOUBLE a 64-bit float, TEXT(n) a text of at most n bytes
-- in the Japanese code page, BOOLEAN 0 or 1. NOT NULL marks the fields that readers take without a
-- Null test; the others read Null as the value named in their comment. Texts are stored as Null when
-- empty. The working tables (Temp物件シート, 物件シート2, Temp部屋リスト, Temp部屋タイプ, Temp建具リスト,
-- temp分類リスト部屋, temp分類属性部屋) are made by their dialogs as copies and dropped afterwards.

-- ---- Estimation rows of the open plan ----

-- 種別: 1 exterior, 2 room, 3 fitting, 4 fixture and other placed parts, 5 wall line.
-- シートNo: the owning element's index (−(index + 1) for the second face of a wall of type 2); for
-- kind 1 the exterior sheet's ID. The ranges are checked here because the rows travel in plan files
-- as 16- and 32-bit fields.
CREATE TABLE 物件シート (
    種別 INT16 NOT NULL CHECK (種別 BETWEEN -32768 AND 32767),
    シートNo INT16 NOT NULL CHECK (シートNo BETWEEN -32768 AND 32767),
    シートID INT16 NOT NULL CHECK (シートID BETWEEN -32768 AND 32767),
    シート名 TEXT(50),                                                    -- Null: empty
    シート属性 INT16 NOT NULL CHECK (シート属性 BETWEEN -32768 AND 32767),
    部位ID INT16 NOT NULL CHECK (部位ID BETWEEN -32768 AND 32767),
    部材ID INT32 CHECK (部材ID BETWEEN -2147483648 AND 2147483647),      -- Null: 0
    積算数量 FLOAT,                                                       -- Null: 0
    計算式 TEXT(255),                                                     -- Null: empty
    積算ID INTEGER PRIMARY KEY                                            -- order of insertion
);
CREATE INDEX 物件シート_所有 ON 物件シート (種別, シートNo);
-- The estimation basis window's rows: each row's sheet and formula, by owner in the order of insertion.
CREATE VIEW 積算根拠一覧 AS
    SELECT シート名, 計算式 FROM 物件シート ORDER BY 種別, シートNo, 積算ID;

-- ---- Room catalogue ----

CREATE TABLE 部屋リスト (
    部屋ID INT16 NOT NULL PRIMARY KEY,
    部屋名 TEXT(50) NOT NULL,
    壁高 INT16 NOT NULL,            -- mm
    床高 INT16,                     -- mm; Null: 0
    デフォルト INT16,               -- 部屋マスタ.シートID; Null: none (−1)
    ｽﾀｲﾙ INT16 NOT NULL,            -- colour mode × 8 + fill pattern
    描画色 INT32 NOT NULL,          -- 0x00BBGGRR
    ｻｲｽﾞ表示 INT16 NOT NULL,        -- 0 name, 1 name and mats with unit, 2 without unit, 3 no label
    フラグ INT16 NOT NULL,          -- 部屋タイプ.Flag of the entry's type
    備品 INT16,                     -- fixture code the room brings; Null: none (−1)
    備品名 TEXT(50),                -- Null: none
    画像 TEXT(255),                 -- floor texture; Null: none
    分類ID INT32,                   -- 分類リスト部屋.分類ID; Null: 0
    DispCode INT16 NOT NULL
);

-- Flag = 512·床なし + 256·天井なし + 128·壁なし + 64·床面積 + 32·建築面積 + 16·施工面積 + タイプコード.
CREATE TABLE 部屋タイプ (
    タイプコード INT16 NOT NULL PRIMARY KEY CHECK (タイプコード BETWEEN 0 AND 15),
    部屋タイプ TEXT(50) NOT NULL,
    床なし BOOLEAN NOT NULL DEFAULT 0 CHECK (床なし IN (0, 1)),
    天井なし BOOLEAN NOT NULL DEFAULT 0 CHECK (天井なし IN (0, 1)),
    壁なし BOOLEAN NOT NULL DEFAULT 0 CHECK (壁なし IN (0, 1)),
    床面積 BOOLEAN NOT NULL DEFAULT 0 CHECK (床面積 IN (0, 1)),
    建築面積 BOOLEAN NOT NULL DEFAULT 0 CHECK (建築面積 IN (0, 1)),
    施工面積 BOOLEAN NOT NULL DEFAULT 0 CHECK (施工面積 IN (0, 1)),
    Flag INT16 NOT NULL
);

-- 分類名 is kept unique by the tools that edit it.
CREATE TABLE 分類リスト部屋 (
    分類ID INT32 NOT NULL PRIMARY KEY,
    分類名 TEXT(50),                -- Null: empty
    DispCode INT32 NOT NULL
);

CREATE TABLE 分類属性部屋 (
    RecID INT32 NOT NULL PRIMARY KEY,
    分類ID INT32 NOT NULL,
    リストID INT32 NOT NULL,        -- 部屋リスト.部屋ID
    DispCode INT32 NOT NULL
);

-- ---- Room estimation masters ----

CREATE TABLE 部屋マスタ (
    シートID INT16 NOT NULL PRIMARY KEY,
    シート名 TEXT(50) NOT NULL,
    シート属性 INT16 NOT NULL,      -- 部屋リスト.部屋ID of the owning entry
    DispCode INT16 NOT NULL
);

CREATE TABLE 積算部屋マスタ (
    シートID INT16 NOT NULL,
    部位ID INT16 NOT NULL,
    部材ID INT32,
    計算式 TEXT(255),
    積算ID INTEGER PRIMARY KEY
);
CREATE INDEX 積算部屋マスタ_シート ON 積算部屋マスタ (シートID);

-- The parts a new room sheet gets one row of each.
CREATE TABLE 部位マスタ部屋 (
    部位ID INT16 NOT NULL PRIMARY KEY,
    部位 TEXT(50) NOT NULL,
    部材ID INT32,
    計算式 TEXT(255)
);

-- ---- Fitting catalogue and masters ----

-- One sheet per size variant. シート属性 is the fitting kind id (建具リスト.建具種別ID). Key 0 serves
-- every edition, n only where the fitting key filter selects n.
CREATE TABLE 建具マスタ (
    シートID INT16 NOT NULL PRIMARY KEY,
    シート名 TEXT(50) NOT NULL,
    シート属性 INT16 NOT NULL,
    建具幅 INT16 NOT NULL,          -- mm
    建具高 INT16 NOT NULL,          -- mm
    DispCode INT32 NOT NULL,
    "Key" INT16 NOT NULL DEFAULT 0,
    呼称 TEXT(50),                  -- Null: empty
    Texture TEXT(255)               -- Null: empty
);
CREATE INDEX 建具マスタ_種別 ON 建具マスタ (シート属性, 建具幅, 建具高);

-- 部位ID 50 and 60 are the frame parts (建材 and 造作材 frames).
CREATE TABLE 積算建具マスタ (
    シートID INT16 NOT NULL,
    部位ID INT16 NOT NULL,
    部材ID INT32,
    計算式 TEXT(255),
    積算ID INTEGER PRIMARY KEY
);
CREATE INDEX 積算建具マスタ_シート ON 積算建具マスタ (シートID);

-- 幅 and 高 are the default width and height of the kind, read as texts.
CREATE TABLE 建具リスト (
    建具種別ID INT16 NOT NULL PRIMARY KEY,
    建具種別 TEXT(50) NOT NULL,
    幅 TEXT(10),                    -- Null: empty
    高 TEXT(10),                    -- Null: empty
    画像 TEXT(255),                 -- Null: empty
    DispCode INT32 NOT NULL
);

CREATE TABLE 部位マスタ建具 (
    部位ID INT16 NOT NULL PRIMARY KEY,
    部位 TEXT(50) NOT NULL
);

CREATE TABLE キーリスト建具 (
    項目 TEXT(50) NOT NULL,
    "Key" INT32 NOT NULL,
    DispCode INT32 NOT NULL
);

-- ---- Fixture and other masters ----

-- 備品ID is the fixture code + 1; the codes 100 to 103 (stairs, dormer, chimney, skylight) are kept.
CREATE TABLE 備品リスト (
    備品ID INT16 NOT NULL PRIMARY KEY,
    デフォルト INT16                -- 備品マスタ.シートID; Null: none (−1)
);

CREATE TABLE 備品マスタ (
    シートID INT16 NOT NULL PRIMARY KEY,
    シート名 TEXT(50) NOT NULL
);

CREATE TABLE 部位マスタ備品 (
    部位ID INT16 NOT NULL PRIMARY KEY,
    部位 TEXT(50) NOT NULL
);

-- Items of wall lines: 1 handrail, 2 wall, 5 hanging wall, 6 porch column.
CREATE TABLE その他リスト (
    項目ID INT16 NOT NULL PRIMARY KEY,
    デフォルト INT16                -- その他マスタ.シートID; Null: none (−1)
);

CREATE TABLE その他マスタ (
    シートID INT16 NOT NULL PRIMARY KEY,
    シート名 TEXT(50) NOT NULL
);

-- ---- Exterior finish masters ----

-- シート属性: 1 common items (any number of sheets), 3 roof, 4 eaves soffit finish, 5 eaves soffit
-- base, 6 outer wall, 7 outer wall finish, 8 foundation, 9 column, 10 accessories.
CREATE TABLE 外部マスタ (
    シートID INT16 NOT NULL PRIMARY KEY,
    シート名 TEXT(50) NOT NULL,
    シート属性 INT16 NOT NULL
);

-- Its rows become kind-1 rows of 物件シート with 部位ID 0.
CREATE TABLE 積算外部マスタ (
    シートID INT16 NOT NULL,
    部材ID INT32,
    計算式 TEXT(255)
);
CREATE INDEX 積算外部マスタ_シート ON 積算外部マスタ (シートID);

-- 外部ID is the exterior attribute of 外部マスタ.シート属性.
CREATE TABLE 外部リスト (
    外部ID INT16 NOT NULL PRIMARY KEY,
    外部項目 TEXT(50) NOT NULL
);

CREATE TABLE 部位マスタ外部 (
    部位ID INT16 NOT NULL PRIMARY KEY,
    部位 TEXT(50) NOT NULL
);

-- ---- Company block and area table ----

-- The row with Mark = 1 is the user's company.
CREATE TABLE 会社情報 (
    Mark INT32,
    会社名 TEXT(50),                -- Null: empty, as all texts here
    郵便番号 TEXT(18),
    会社所在地1 TEXT(50),
    会社所在地2 TEXT(50),
    TEL番号 TEXT(46),
    FAX番号 TEXT(46)
);

-- ID: 1 site area, 2-4 floor areas of floors 1-3, 5 total floor area, 6 building area, 7 veranda
-- area, 8 atrium area, 9 and 10 the area texts 1 and 0 of the area calculation.
CREATE TABLE 面積表 (
    ID INT16 NOT NULL PRIMARY KEY,
    面積 DOUBLE NOT NULL DEFAULT 0, -- m²
    DispFlag BOOLEAN NOT NULL DEFAULT 0 CHECK (DispFlag IN (0, 1))
);
