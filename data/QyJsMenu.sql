-- The menu database QyJsMenu.db: the program's settings row, the main menu's
-- title label and large buttons, the calculation-atlas modules with their
-- buttons and formula databases, their formula categories and the user marks.
-- Places and sizes are pixels (the main menu multiplies them by 15 into twips).
-- Columns may hold Null (the program itself writes "" or 0).

CREATE TABLE "常规表" (
  "排序"     INTEGER DEFAULT 0,
  "类别ID"   TEXT DEFAULT '',
  "软件显示" TEXT DEFAULT '',
  "按钮名"   TEXT DEFAULT '',
  "按钮左"   INTEGER DEFAULT 0,
  "按钮顶"   INTEGER DEFAULT 0,
  "按钮长"   INTEGER DEFAULT 0,
  "按钮高"   INTEGER DEFAULT 0,
  "官网"     TEXT DEFAULT '',
  "链接"     TEXT DEFAULT '',
  "使用数"   INTEGER DEFAULT 0,
  "备注"     TEXT DEFAULT '',
  "类别QZ"   TEXT DEFAULT '',
  "软件号"   INTEGER DEFAULT 0,
  "软件英文" TEXT DEFAULT '',
  "帮助文件" TEXT DEFAULT '',
  "Acs库名"  TEXT DEFAULT '',
  "Acs密码"  TEXT DEFAULT '',
  "公式ID"   TEXT DEFAULT '',
  "公式LB"   TEXT DEFAULT ''
);

CREATE TABLE "表总表" (
  "排序"     INTEGER DEFAULT 0,
  "类别ID"   TEXT DEFAULT '',
  "类别QZ"   TEXT DEFAULT '',
  "软件号"   INTEGER DEFAULT 0,
  "软件显示" TEXT DEFAULT '',
  "软件英文" TEXT DEFAULT '',
  "帮助文件" TEXT DEFAULT '',
  "Acs库名"  TEXT DEFAULT '',
  "Acs密码"  TEXT DEFAULT '',
  "按钮名"   TEXT DEFAULT '',
  "按钮左"   INTEGER DEFAULT 0,
  "按钮顶"   INTEGER DEFAULT 0,
  "按钮长"   INTEGER DEFAULT 0,
  "按钮高"   INTEGER DEFAULT 0,
  "官网"     TEXT DEFAULT '',
  "链接"     TEXT DEFAULT '',
  "公式ID"   TEXT DEFAULT '',
  "公式LB"   TEXT DEFAULT '',
  "使用数"   INTEGER DEFAULT 0
);

CREATE TABLE "列类别" (
  "编号"   TEXT DEFAULT '',
  "名称"   TEXT DEFAULT '',
  "父关联" TEXT DEFAULT '',
  "用否"   INTEGER DEFAULT 0
);

CREATE TABLE "用户表" (
  "用户号" TEXT DEFAULT ''
);

CREATE INDEX "常规表_类别ID" ON "常规表" ("类别ID");
CREATE INDEX "表总表_类别ID" ON "表总表" ("类别ID");
CREATE INDEX "列类别_父关联" ON "列类别" ("父关联", "编号");

-- The first three rows in 排序 order feed the title label, the calculator button
-- and the coordinate button of the main menu, at their design places.
INSERT INTO "常规表" ("排序", "类别ID", "软件显示", "按钮名", "按钮左", "按钮顶", "按钮长", "按钮高", "官网", "链接", "使用数", "备注", "类别QZ", "软件号", "软件英文", "帮助文件", "Acs库名", "Acs密码", "公式ID", "公式LB") VALUES
  (1, 'SoftName', 'Velmora计算', 'Velmora计算 · 万用工程计算', 8, 16, 617, 49,
   'https://www.velmora.example/', 'https://www.velmora.example/xiazai.html', 0,
   'Velmora计算工作室 出品　　更新与帮助请访问我们的网站', '', 0, 'Velmora Calc', '', '', '', '', ''),
  (2, 'dcButJiSuan', '科学计算器', '科学计算器', 80, 352, 283, 41,
   '', '', 0, '表达式与科学计算', '', 0, '', '', '', '', '', ''),
  (3, 'dcButZuoBiao', '坐标转换', '坐标转换', 432, 352, 283, 41,
   '', '', 0, '高斯投影与工作区坐标转换', '', 0, '', '', '', '', '', '');

-- Modules of the calculation atlas. 排序 above 0 gives a main-menu button at the
-- place of its row (pixels); 排序 0 is chosen by key only. The user's own book
-- (自编公式) takes the free place under the eight module buttons.
INSERT INTO "表总表" ("排序", "类别ID", "类别QZ", "软件号", "软件显示", "软件英文", "帮助文件", "Acs库名", "Acs密码", "按钮名", "按钮左", "按钮顶", "按钮长", "按钮高", "官网", "链接", "公式ID", "公式LB", "使用数") VALUES
  (1, 'A110P100', 'ShuXue',  1, '数学公式计算图册', 'Mathematics',        'HelpShuXue.RTF',  'QyGsShuXue.db',  '', '数学公式',     80,  64, 283, 41, '', '', '', 'A110P10001', 0),
  (2, 'B120P100', 'JiHe',    2, '面积与体积计算图册', 'Areas and volumes', 'HelpJiHe.RTF',    'QyGsJiHe.db',    '', '面积与体积',  432,  64, 283, 41, '', '', '', 'B120P10001', 0),
  (3, 'C130P100', 'CeLiang', 3, '工程测量计算图册', 'Surveying',          'HelpCeLiang.RTF', 'QyGsCeLiang.db', '', '工程测量',     80, 112, 283, 41, '', '', '', 'C130P10001', 0),
  (4, 'D140P100', 'LiXue',   4, '工程力学计算图册', 'Mechanics',          'HelpLiXue.RTF',   'QyGsLiXue.db',   '', '工程力学',    432, 112, 283, 41, '', '', '', 'D140P10001', 0),
  (5, 'E220P100', 'DiZhi',   5, '地质计算图册',     'Geology',            'HelpDiZhi.RTF',   'QyGsDiZhi.db',   '', '地质计算',     80, 160, 283, 41, '', '', '', 'E220P10001', 0),
  (6, 'F150P100', 'WuLi',    6, '物理公式计算图册', 'Physics',            'HelpWuLi.RTF',    'QyGsWuLi.db',    '', '物理公式',    432, 160, 283, 41, '', '', '', 'F150P10001', 0),
  (7, 'G160P100', 'ShuiLi',  7, '水力计算图册',     'Hydraulics',         'HelpShuiLi.RTF',  'QyGsShuiLi.db',  '', '水力计算',     80, 208, 283, 41, '', '', '', 'G160P10001', 0),
  (8, 'H170P100', 'JingJi',  8, '工程经济计算图册', 'Engineering economy', 'HelpJingJi.RTF', 'QyGsJingJi.db',  '', '工程经济',    432, 208, 283, 41, '', '', '', 'H170P10001', 0),
  (9, 'Z990P100', 'ZiBian',  9, '自编公式图册',     'My formulas',        'HelpZiBian.RTF',  'QyGsZiBian.db',  '', '自编公式',     80, 256, 283, 41, '', '', '', 'Z990P10001', 0);

-- Formula categories: 编号 begins with the module key, 父关联 names the module,
-- 用否 -1 when the category is in use.
INSERT INTO "列类别" ("编号", "名称", "父关联", "用否") VALUES
  ('A110P10001', '代数与方程',     'A110P100', -1),
  ('A110P10002', '三角函数',       'A110P100', -1),
  ('A110P10003', '数列与级数',     'A110P100', -1),
  ('A110P10004', '微积分',         'A110P100', -1),
  ('B120P10001', '平面图形面积',   'B120P100', -1),
  ('B120P10002', '立体体积',       'B120P100', -1),
  ('B120P10003', '表面积与展开',   'B120P100', -1),
  ('C130P10001', '导线与坐标',     'C130P100', -1),
  ('C130P10002', '水准与高程',     'C130P100', -1),
  ('C130P10003', '曲线测设',       'C130P100', -1),
  ('C130P10004', '误差与精度',     'C130P100', -1),
  ('D140P10001', '静力学',         'D140P100', -1),
  ('D140P10002', '材料力学',       'D140P100', -1),
  ('D140P10003', '土力学与基础',   'D140P100', -1),
  ('E220P10001', '产状与视倾角',   'E220P100', -1),
  ('E220P10002', '夹角与厚度',     'E220P100', -1),
  ('E220P10003', '储量估算',       'E220P100', -1),
  ('E220P10004', '钻孔弯曲校正',   'E220P100',  0),
  ('E220P10005', '钻探与水文地质', 'E220P100', -1),
  ('F150P10001', '力学与运动',     'F150P100', -1),
  ('F150P10002', '热学',           'F150P100', -1),
  ('F150P10003', '电学',           'F150P100', -1),
  ('G160P10001', '管道流量',       'G160P100', -1),
  ('G160P10002', '明渠水力',       'G160P100', -1),
  ('H170P10001', '利息与年金',     'H170P100', -1),
  ('H170P10002', '折旧与摊销',     'H170P100', -1),
  ('H170P10003', '投资评价',       'H170P100', -1),
  ('Z990P10001', '我的公式',       'Z990P100', -1);

-- User marks offered by the atlas editor.
INSERT INTO "用户表" ("用户号") VALUES ('Guest'), ('管理员'), ('测量组'), ('地质组');
