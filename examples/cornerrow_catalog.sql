-- Catalogue of the corner-row sample: programme VQ10 of the manufacturer "brakvel" with a corner
-- wardrobe (ECK-1200, type group 66) whose article is found by the recipe of its front finish,
-- and two-door hinged-door wardrobes (GA-2DT) built on at its right end, all under one cornice
-- strip.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '19'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '16'),
  -- Hinged-door wardrobes may be built on at the corner's right end.
  ('CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_RE_PRUEFEN_S', 'ct_eck_vq', 'progschalter', 'weiterbau_lire_1'),
  ('CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_S', 'ct_eck_vq', '66', 'S2'),
  ('CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_RE_S', 'ct_eck_vq', '66', 'DF'),
  -- The corner wardrobe's article comes from its recipe: the front finish and the hinge.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_eck_vq', 'progschalter', 'JA'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S', 'progschalter', 'C_BRAKVEL_ECKSCHRANK_PO', '513Var1_Anschlag'),
  -- The row wardrobes find their article by front finish, basic or add-on unit.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_ga_2dt', 'progschalter', 'JA_GA'),
  -- The cornice strip: end pieces on top of the carcass, 40 mm deep, 60 mm high.
  ('CTP_BRAKVEL_KRANZ_TYP_L', 'DT', 'kranzleiste', '2'),
  ('CTP_BRAKVEL_KRANZ_DY_D', 'DT', 'kranzleiste', '40'),
  ('CTP_BRAKVEL_KRANZ_DZ_D', 'DT', 'kranzleiste', '60'),
  ('CTP_BRAKVEL_KRANZ_UEBERSTAND_V_D', 'DT', 'kranzleiste', '20');

CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300124, 'weiss_hg', '', '', '', '', '', '', '', '', 66, 'R', '',
   '1199', '1201', '', '', '', '', 'EKR-1200'),
  ('brakvel', 'VQ10', 2, 8300130, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', 'G',
   '999', '1001', '', '', '', '', 'VQ-2DT-G100'),
  ('brakvel', 'VQ10', 3, 8300130, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', 'A',
   '999', '1001', '', '', '', '', 'VQ-2DT-A100');

CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ10-progproperties', 0, 0, '500'), ('brakvel', 'VQ10-progproperties', 0, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 0, 2, '500'), ('brakvel', 'VQ10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'VQ10-progproperties', 0, 4, 'weiss'),
  ('brakvel', 'VQ10-progproperties', 1, 0, '513'), ('brakvel', 'VQ10-progproperties', 1, 1, 'lack'),
  ('brakvel', 'VQ10-progproperties', 1, 2, '513'), ('brakvel', 'VQ10-progproperties', 1, 3, 'Front'),
  ('brakvel', 'VQ10-progproperties', 1, 4, 'weiss_hg'),
  ('brakvel', 'VQ10-progproperties', 2, 0, '546'), ('brakvel', 'VQ10-progproperties', 2, 1, 'kranz'),
  ('brakvel', 'VQ10-progproperties', 2, 2, '546'), ('brakvel', 'VQ10-progproperties', 2, 3, 'Kranz'),
  ('brakvel', 'VQ10-progproperties', 2, 4, 'kranzleiste');

CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'VQ10', '66', 'FN_BRAKVEL_SCHRA_PO_BG_S', 6, '35', 'D'),
  ('brakvel', 'VQ10', '66', 'FN_BRAKVEL_SCHRA_PO_BG_S', 7, '20', 'D'),
  ('brakvel', 'VQ10', 'GA-2DT', 'FN_BRAKVEL_GA_SCHRA_PO_BG_S', 5, 'korpus_2dt', 'S');

CREATE TABLE article_price(manufacturer, programme, article_text, price);
INSERT INTO article_price VALUES ('brakvel', 'VQ10', 'weissKR1', 60.0);

CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('eckschrank_dts', 1, 30020, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('eckschrank_dts', 2, 30020, '_global', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('eckschrank_dts', 3, 30020, '_global', 3, 0, '19', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('eckschrank_dts', 4, 30020, '_global', 4, 0, 'DX', '8', 'DZ', '0', 'DY-8', '0', '', ''),
  ('korpus_2dt', 1, 8300102, 'brakvel', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('korpus_2dt', 2, 8300103, 'brakvel', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('korpus_2dt', 3, 8300106, 'brakvel', 3, 0, '19', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_2dt', 4, 8300107, 'brakvel', 4, 0, '19', 'DY', 'DZ', 'DX-19', '0', '0', '', ''),
  ('korpus_2dt', 5, 8300104, 'brakvel', 5, 0, 'DX', '8', 'DZ', '0', 'DY-8', '0', '', ''),
  ('kranzleiste_L', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', ''),
  ('kranzleiste_R', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', ''),
  ('gen_kranzleiste', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', '');
