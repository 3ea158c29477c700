-- Catalogue of the modular sample: programme VQ10 of the manufacturer "brakvel" with modular
-- hinged-door wardrobes of two modules (MS-2T, 1000 mm standard, may be narrowed to 850 mm),
-- a roof-cut wardrobe of one module (MSD-1000), a bed-bridge element (BB-1200) with its top
-- option, a corner cabinet (ECK-900) with end-side surcharges, an LED passe-partout frame and a
-- hinged-door wardrobe (GA-2DT) to drop a modular wardrobe beside. The modules' fronts are
-- hinged-door fronts of two leaves over a drawer front; the first module of a two-module
-- wardrobe has an interior with a shelf, a drawer insert and a light.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Side thicknesses of the carcass.
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '15'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '15'),
  -- The article number by construction type: the front finish in the programme table.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_dt', 'proginfo', 'JA'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_dt_roof', 'proginfo', 'JA'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_bb', 'proginfo', 'JA'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_ecke', 'proginfo', 'JA'),
  -- The roof-cut wardrobe may be cut along the slope (type group 20).
  ('CTP_BRAKVEL_DACHSCHRAEGE_ERLAUBT_L', 'ct_schra_dt_roof', '20', '1'),
  -- The end-side surcharge of a corner cabinet up to 2230 mm high.
  ('CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S', 'ct_schra_ecke', 'H1', 'AS-H1'),
  -- The width limits follow the special width.
  ('CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S', 'proginfo', 'VQ10', 'ON'),
  -- A door leaf narrower than its nominal width orders its shortening.
  ('CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_LI_DX_S', '', 'weiss_hg', 'TK-LI'),
  ('CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_TUER_RE_DX_S', '', 'weiss_hg', 'TK-RE'),
  -- The finish of the drawer front below the doors (type group 20).
  ('CTP_BRAKVEL_BG_AUSF_SK_UNTER_FRONT_FIX_S', '20', '', 'weiss_hg');

-- Programme table: the width range of the narrowable wardrobe (columns 8 and 9).
CREATE TABLE prog_table(manufacturer, programme, article, col, value);
INSERT INTO prog_table VALUES
  ('brakvel', 'VQ10', 'MS-2T', 8, '850'),
  ('brakvel', 'VQ10', 'MS-2T', 9, '1000');

-- Article rules: modular wardrobes (class 8300109) by front finish and width, the roof-cut
-- wardrobe by its slope side, the hinged-door wardrobe (class 8300130).
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300109, 'weiss_hg', '', '', '', '', '', '', '', '', -1, 'L', '',
   '990', '1010', '', '', '', '', 'MD71000'),
  ('brakvel', 'VQ10', 2, 8300109, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', '',
   '990', '1010', '', '', '', '', 'MS71000'),
  ('brakvel', 'VQ10', 3, 8300109, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', '',
   '930', '989', '', '', '', '', 'MS70950'),
  ('brakvel', 'VQ10', 4, 8300109, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', '',
   '1190', '1210', '', '', '', '', 'BB71200'),
  ('brakvel', 'VQ10', 5, 8300109, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', '',
   '890', '910', '', '', '', '', 'EK70900'),
  ('brakvel', 'VQ10', 6, 8300130, '*', '*', '*', '*', '*', '*', '*', '*', '*', -1, '*', '*',
   '', '', '', '', '', '', 'GA71000');

-- Programme properties: column 0 finish number, 1 family, 2 variable index, 3 label, 4 value.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ10-progproperties', 0, 0, '500'), ('brakvel', 'VQ10-progproperties', 0, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 0, 2, '500'), ('brakvel', 'VQ10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'VQ10-progproperties', 0, 4, 'weiss'),
  ('brakvel', 'VQ10-progproperties', 1, 0, '513'), ('brakvel', 'VQ10-progproperties', 1, 1, 'lack'),
  ('brakvel', 'VQ10-progproperties', 1, 2, '513'), ('brakvel', 'VQ10-progproperties', 1, 3, 'Front'),
  ('brakvel', 'VQ10-progproperties', 1, 4, 'weiss_hg'),
  ('brakvel', 'VQ10-progproperties', 2, 0, '514'), ('brakvel', 'VQ10-progproperties', 2, 1, 'rahmen'),
  ('brakvel', 'VQ10-progproperties', 2, 2, '514'), ('brakvel', 'VQ10-progproperties', 2, 3, 'Rahmen'),
  ('brakvel', 'VQ10-progproperties', 2, 4, 'pprahmen_led'),
  ('brakvel', 'VQ10-progproperties', 3, 0, '546'), ('brakvel', 'VQ10-progproperties', 3, 1, 'kranz'),
  ('brakvel', 'VQ10-progproperties', 3, 2, '546'), ('brakvel', 'VQ10-progproperties', 3, 3, 'Kranz'),
  ('brakvel', 'VQ10-progproperties', 3, 4, 'ohne');

-- AP lists of the modules (entry 3000 widths, 3001 hinges, 3002 front types, 3003 drawer
-- fronts, 8300702 door-shortening locks), one row per module from the left.
CREATE TABLE ap_list(manufacturer, programme, article, entry, seq, value);
INSERT INTO ap_list VALUES
  ('brakvel', 'VQ10', 'MS-2T', 3000, 1, '478'), ('brakvel', 'VQ10', 'MS-2T', 3000, 2, '477'),
  ('brakvel', 'VQ10', 'MS-2T', 3001, 1, 'D'), ('brakvel', 'VQ10', 'MS-2T', 3001, 2, 'D'),
  ('brakvel', 'VQ10', 'MS-2T', 3002, 1, 'DT'), ('brakvel', 'VQ10', 'MS-2T', 3002, 2, 'DT'),
  ('brakvel', 'VQ10', 'MS-2T', 3003, 1, '0Z'), ('brakvel', 'VQ10', 'MS-2T', 3003, 2, '0Z'),
  ('brakvel', 'VQ10', 'MS-2T', 8300702, 1, '0'), ('brakvel', 'VQ10', 'MS-2T', 8300702, 2, '0'),
  ('brakvel', 'VQ10', 'MSD-1000', 3000, 1, '970'), ('brakvel', 'VQ10', 'MSD-1000', 3001, 1, 'L'),
  ('brakvel', 'VQ10', 'MSD-1000', 3003, 1, '0Z'),
  ('brakvel', 'VQ10', 'BB-1200', 3000, 1, '1170'), ('brakvel', 'VQ10', 'BB-1200', 3001, 1, 'D'),
  ('brakvel', 'VQ10', 'BB-1200', 3003, 1, '0Z');

-- Range tables: minimum widths of door leaves and modules, the LED count and the article of
-- the LED frame by width and height.
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('', 'TUER', 1, '', '', '', '', '180'),
  ('', 'MODUL', 1, '', '', '', '', '360'),
  ('VQ10', 'anzahl_led', 1, '', '1100', '', '', '4'),
  ('VQ10', 'anzahl_led', 2, '1100.1', '', '', '', '6'),
  ('VQ10', 'pprahmen_led', 1, '900', '1100', '2000', '2400', 'PPL-100');

-- The dealer's price list.
CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);
INSERT INTO dealer_info VALUES ('brakvel', 'LISTE_2026');

-- Assemblies the host expands: the modules' carcasses and fronts (door leaves are the
-- library's door-front components), the LED frame, the roof-cut wardrobe's top board, the
-- bed-bridge top and the corner cabinet.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('korpus', 1, 91010, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_ms_re', 1, 91010, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_ms_re', 2, 8300112, 'brakvel', 30, 0, 'DX-30', 'DY', 'DZ-100', '15', '0', '50', '',
   'innen_ms'),
  ('innen_ms', 1, 8300113, 'brakvel', 200, 1, 'DX', '540', '20', '0', '0', '1000', '', ''),
  ('innen_ms', 2, 8300113, 'brakvel', 200, 2, 'DX', '500', '200', '0', '0', '100', '', ''),
  ('innen_ms', 3, 8300120, 'brakvel', 210, 0, 'DX', '60', '20', '0', '0', 'DZ-20', '', ''),
  ('eboden', 1, 91060, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('skeinsatz', 1, 91061, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('264', 1, 91062, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_roof', 1, 91010, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('DT_LR', 1, 8300111, 'brakvel', 200, 0, 'DX', '19', 'DZ', '0', '-19', '0', '', 'front_dt_lr'),
  ('front_dt_lr', 1, 8300119, 'brakvel', 200, 1, 'DX/2-3', '19', 'DZ-200', '1.5', '0', '200',
   '', 'tuer'),
  ('front_dt_lr', 2, 8300119, 'brakvel', 200, 2, 'DX/2-3', '19', 'DZ-200', 'DX/2+1.5', '0', '200',
   '', 'tuer'),
  ('front_dt_lr', 3, 8300121, 'brakvel', 210, 0, 'DX-3', '19', '197', '1.5', '0', '0', '',
   'skfront'),
  ('tuer', 1, 91050, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('skfront', 1, 91051, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('DT_R', 1, 8300119, 'brakvel', 200, 1, 'DX-3', '19', 'DZ', '1.5', '-19', '0', '', ''),
  ('DT_L', 1, 8300119, 'brakvel', 200, 1, 'DX-3', '19', 'DZ', '1.5', '-19', '0', '', ''),
  ('pprahmen_led_4', 1, 91020, '_global', 1, 0, 'DX', '25', 'DZ', '0', '-25', '0', '', ''),
  ('oberboden', 1, 91030, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('oberboden_roof', 1, 91030, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('BBA-100', 1, 91040, '_global', 1, 0, 'DX', 'DY', '300', '0', '0', 'DZ', '', ''),
  ('eckschrank_dt', 1, 91010, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '');


-- Parts of assemblies: the flat piece of the roof-cut wardrobe's top board, the leaf numbers of
-- the door leaves, the shelf and the drawer insert of the interior (article, code, type) and the
-- light's code.
CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
INSERT INTO assembly_item_value VALUES
  ('front_dt_lr', 1, 'L', '14159', '1'),
  ('front_dt_lr', 2, 'L', '14159', '2'),
  ('innen_ms', 1, 'S', '1000', 'eboden'), ('innen_ms', 1, 'S', '1001', '036'),
  ('innen_ms', 1, 'S', '1003', '036'),
  ('innen_ms', 2, 'S', '1000', 'skeinsatz'), ('innen_ms', 2, 'S', '1001', '062'),
  ('innen_ms', 2, 'S', '1003', '062'),
  ('innen_ms', 3, 'S', '8300809', '264'),
  ('oberboden', 1, 'K', '31030', ''),
  ('oberboden_roof', 1, 'K', '31030', '');

-- The assemblies' door data: the fronts' stop and gap (the leaf widths come from the
-- wardrobe's special widths).
CREATE TABLE assembly_ap_data(assembly, name, value);
INSERT INTO assembly_ap_data VALUES
  ('front_dt_lr', 'FN_BG_BRAKVEL_TUER_AUFSCHLAG_D', '18'),
  ('front_dt_lr', 'FN_BG_BRAKVEL_TUER_FUGENMASS_D', '3');
