-- Catalogue of the lit-cornice sample: programme VQ10 of the manufacturer "brakvel" with a
-- two-door hinged-door wardrobe (GA-2DT, 950 x 600 x 2300) in white or oak carcass, and a lit
-- cornice strip over the row whose lights sit on the wardrobes, one or two per wardrobe.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '19'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '16'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_ga_2dt', 'progschalter', 'JA_GA'),
  -- The lit cornice strip: end pieces on top of the carcass, 40 mm deep, 60 mm high.
  ('CTP_BRAKVEL_KRANZ_TYP_L', 'DT', 'kranzleiste_led', '2'),
  ('CTP_BRAKVEL_KRANZ_DY_D', 'DT', 'kranzleiste_led', '40'),
  ('CTP_BRAKVEL_KRANZ_DZ_D', 'DT', 'kranzleiste_led', '60'),
  ('CTP_BRAKVEL_KRANZ_UEBERSTAND_V_D', 'DT', 'kranzleiste_led', '20');

-- The wardrobe's articles by front finish, basic (G) or add-on (A) unit.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300130, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', 'G',
   '949', '951', '', '', '', '', 'VQ-2DT-G95'),
  ('brakvel', 'VQ10', 2, 8300130, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', 'A',
   '949', '951', '', '', '', '', 'VQ-2DT-A95');

-- Programme properties: column 0 finish number, 1 family, 2 variable index, 3 label, 4 value.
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
  ('brakvel', 'VQ10-progproperties', 2, 4, 'kranzleiste_led');

-- The lit strip has no article by length: it is sold by the started metre, priced per finish.
CREATE TABLE article_price(manufacturer, programme, article_text, price);
INSERT INTO article_price VALUES
  ('brakvel', 'VQ10', 'weissKR2', 80.0),
  ('brakvel', 'VQ10', 'eicheKR2', 95.0);

-- AP table: the wardrobe article's carcass assembly.
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'VQ10', 'GA-2DT', 'FN_BRAKVEL_GA_SCHRA_PO_BG_S', 5, 'korpus_2dt', 'S');

-- The carcass assembly, the strip's end pieces and one profile piece per cornice assembly.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('korpus_2dt', 1, 8300102, 'brakvel', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('korpus_2dt', 2, 8300103, 'brakvel', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('korpus_2dt', 3, 8300106, 'brakvel', 3, 0, '19', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_2dt', 4, 8300107, 'brakvel', 4, 0, '19', 'DY', 'DZ', 'DX-19', '0', '0', '', ''),
  ('korpus_2dt', 5, 8300104, 'brakvel', 5, 0, 'DX', '8', 'DZ', '0', 'DY-8', '0', '', ''),
  ('kranzleiste_led_L', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', ''),
  ('kranzleiste_led_R', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', ''),
  ('gen_kranzleiste_led', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', '');
