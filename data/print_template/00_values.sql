-- The stock values of the print templates: one table per category, each value in the field "値".
CREATE TABLE "会社名" ("値" TEXT);
INSERT INTO "会社名" ("値") VALUES ('株式会社サンプル建設');
INSERT INTO "会社名" ("値") VALUES ('サンプル工務店');

CREATE TABLE "工事名" ("値" TEXT);
INSERT INTO "工事名" ("値") VALUES ('○○邸');
INSERT INTO "工事名" ("値") VALUES ('△△邸');
INSERT INTO "工事名" ("値") VALUES ('□□邸新築工事');
