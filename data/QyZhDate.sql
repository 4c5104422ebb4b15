-- The conversion-data database QyZhDate.db: work areas, each a plane
-- transformation between the grid coordinates of a datum pair (类型), fitted from
-- one to three control points. One row per name (区域); names compare without
-- regard to the letter case of ASCII letters. Columns may hold Null (the program
-- itself writes "" or 0).

CREATE TABLE "区域表" (
  "用户"   TEXT DEFAULT '',
  "固化"   INTEGER DEFAULT 0,
  "ID"     TEXT DEFAULT '',
  "区域"   TEXT UNIQUE COLLATE NOCASE CHECK (length("区域") <= 30),
  "类型"   INTEGER DEFAULT 0,
  "点数"   INTEGER DEFAULT 1,
  "精度"   REAL DEFAULT 0,
  "X1A"    REAL DEFAULT 0,
  "Y1A"    REAL DEFAULT 0,
  "H1A"    REAL DEFAULT 0,
  "X2A"    REAL DEFAULT 0,
  "Y2A"    REAL DEFAULT 0,
  "H2A"    REAL DEFAULT 0,
  "X3A"    REAL DEFAULT 0,
  "Y3A"    REAL DEFAULT 0,
  "H3A"    REAL DEFAULT 0,
  "X1B"    REAL DEFAULT 0,
  "Y1B"    REAL DEFAULT 0,
  "H1B"    REAL DEFAULT 0,
  "X2B"    REAL DEFAULT 0,
  "Y2B"    REAL DEFAULT 0,
  "H2B"    REAL DEFAULT 0,
  "X3B"    REAL DEFAULT 0,
  "Y3B"    REAL DEFAULT 0,
  "H3B"    REAL DEFAULT 0,
  "子午线" REAL DEFAULT 0,
  "中心Y"  REAL DEFAULT 0,
  "中心X"  REAL DEFAULT 0,
  "ZZ"     REAL DEFAULT 0,
  "A1"     REAL DEFAULT 0,
  "A2"     REAL DEFAULT 0,
  "A3"     REAL DEFAULT 0,
  "B1"     REAL DEFAULT 0,
  "B2"     REAL DEFAULT 0,
  "B3"     REAL DEFAULT 0,
  "说明"   TEXT DEFAULT '' CHECK (length("说明") <= 250)
);

CREATE INDEX "区域表_类型" ON "区域表" ("类型", "ID");

-- A protected example (固化 2: shown, never overwritten or deleted): a shift
-- from one control point, 北京54 to 西安80, central meridian 114°.
INSERT INTO "区域表" VALUES (
  'Velmora', 2, '2026-01-01', '示例-江城测区', 0, 1, 80,
  3380512.345, 525318.762, 28.450, 0, 0, 0, 0, 0, 0,
  3380459.471, 525237.526, 27.938, 0, 0, 0, 0, 0, 0,
  114, 114.1542, 30.3321,
  -0.512, -52.874, 0, 0, -81.236, 0, 0,
  '示例工作区（已固化）：单点平移，北京54 → 西安80，中央子午线114°。');

-- An example the user may change or delete: an affine fit from three control
-- points, 西安80 to 国家2000.
INSERT INTO "区域表" VALUES (
  'Guest', 0, '2026-01-02', '示例-三点仿射', 5, 3, 95.6,
  3381204.512, 528761.305, 31.204, 3386550.178, 534012.660, 45.870, 3378433.906, 537845.021, 26.515,
  3381204.429, 528762.427, 31.357, 3386550.096, 534013.784, 46.023, 3378433.821, 537846.145, 26.668,
  114, 114.1800, 30.3500,
  0.153, -1.0854, 3.2e-7, -1.5e-7, 0.6231, 1.1e-7, 2.4e-7,
  '示例工作区：三点仿射变换，西安80 → 国家2000，可修改或删除。');
