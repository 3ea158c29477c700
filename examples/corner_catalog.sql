-- Catalogue of the corner sample: programme VQ10 of the manufacturer "brakvel" with a corner
-- wardrobe (ECK-1200, type group 66, construction type "ct_eck_vq") that takes two-door
-- sliding-door wardrobes at its left end and only hinged-door wardrobes at its right end, a
-- passe-partout frame that ends at the corner, and an end-panel surcharge for a free right end.
-- In the sample one corner wardrobe has a cabinet at its right end, the other stands alone.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Side thicknesses of the carcass.
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '19'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '16'),
  -- What may be built on at each end, and the rules that check it.
  ('CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_RE_PRUEFEN_S', 'ct_eck_vq', 'progschalter', 'weiterbau_lire_1'),
  ('CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_LI_S', 'ct_eck_vq', '66', 'S2'),
  ('CTP_BRAKVEL_ECKSCHRANK_WEITERBAU_RE_S', 'ct_eck_vq', '66', 'DF'),
  ('CTP_BRAKVEL_ECKSCHRANK_ABSCHLUSSEITEN_ERZEUGEN_S', 'ct_eck_vq', 'progschalter', 'abschlusseiten_lire_1'),
  -- The end-panel surcharge of a tall corner wardrobe in white.
  ('CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S', 'H2', 'weiss', 'AS-H2'),
  -- The single front may change its hinge.
  ('CTP_BRAKVEL_SCHRA_ANSCHLAGWECHSEL_ERLAUBT_L', 'ct_eck_vq', 'progschalter', '1'),
  -- The corner front's finish, and the article search by the front finish.
  ('CTP_BRAKVEL_BG_AUSF_ECKSCHRA_FRONT_S', 'ECK-1200', 'EckschrankFrontAusf', 'front_eck'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_eck_vq', 'progschalter', 'Ausf_Front');

-- Article rules: the corner wardrobe with a white high-gloss front.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300124, 'weiss_hg', '', '', '', '', '', '', '', '', 66, '', '',
   '1199', '1201', '', '', '', '', 'EK7-1200');

-- Programme properties: column 0 finish number, 1 family, 2 variable index, 3 label, 4 value.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ10-progproperties', 0, 0, '500'), ('brakvel', 'VQ10-progproperties', 0, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 0, 2, '500'), ('brakvel', 'VQ10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'VQ10-progproperties', 0, 4, 'weiss'),
  ('brakvel', 'VQ10-progproperties', 1, 0, '511'), ('brakvel', 'VQ10-progproperties', 1, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 1, 2, '511'), ('brakvel', 'VQ10-progproperties', 1, 3, 'Abschlussseite'),
  ('brakvel', 'VQ10-progproperties', 1, 4, 'weiss'),
  ('brakvel', 'VQ10-progproperties', 2, 0, '513'), ('brakvel', 'VQ10-progproperties', 2, 1, 'lack'),
  ('brakvel', 'VQ10-progproperties', 2, 2, '513'), ('brakvel', 'VQ10-progproperties', 2, 3, 'Front'),
  ('brakvel', 'VQ10-progproperties', 2, 4, 'weiss_hg'),
  ('brakvel', 'VQ10-progproperties', 3, 0, '514'), ('brakvel', 'VQ10-progproperties', 3, 1, 'rahmen'),
  ('brakvel', 'VQ10-progproperties', 3, 2, '514'), ('brakvel', 'VQ10-progproperties', 3, 3, 'Rahmen'),
  ('brakvel', 'VQ10-progproperties', 3, 4, 'pprahmen_dt'),
  ('brakvel', 'VQ10-progproperties', 4, 0, '525'), ('brakvel', 'VQ10-progproperties', 4, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 4, 2, '525'), ('brakvel', 'VQ10-progproperties', 4, 3, 'Rahmenfarbe'),
  ('brakvel', 'VQ10-progproperties', 4, 4, 'fkorpus');

-- AP table: the corner offsets of type group 66 (value columns 6 and 7).
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'VQ10', '66', 'FN_BRAKVEL_SCHRA_PO_BG_S', 6, '35', 'D'),
  ('brakvel', 'VQ10', '66', 'FN_BRAKVEL_SCHRA_PO_BG_S', 7, '20', 'D');

-- Range tables: the frame that ends at the corner, by width and height.
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('', 'pprahmen_dt_ecke_aus', 1, '0', '1400', '0', '2400', 'PP-ECK');

-- Texts of the manufacturer directory: what may be built on at a free end.
CREATE TABLE manufacturer_text(manufacturer, name, section, key, text);
INSERT INTO manufacturer_text VALUES
  ('brakvel', '', 'redbox', 'li_STS_200', 'Hier passt ein Schwebetuerenschrank bis 200 cm'),
  ('brakvel', '', 'redbox', 're_STS_150_400', 'Hier passt ein Schwebetuerenschrank von 150 bis 400 cm');

-- The corner wardrobe's carcass and its frame: platform parts, rules over the call's sizes.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('eckschrank_dts', 1, 30020, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('eckschrank_dts', 2, 30020, '_global', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('eckschrank_dts', 3, 30020, '_global', 3, 0, '19', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('eckschrank_dts', 4, 30020, '_global', 4, 0, 'DX', '8', 'DZ', '0', 'DY-8', '0', '', ''),
  ('pprahmen_dt_ecke_aus', 1, 30020, '_global', 1, 0, 'DX', '40', '60', '0', '-40', 'DZ', '', '');
