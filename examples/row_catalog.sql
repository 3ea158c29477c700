-- Catalogue of the row sample: programme VQ10 of the manufacturer "brakvel" with a two-door
-- hinged-door wardrobe (GA-2DT, 1000 x 600 x 2300) that is sold as a basic unit (both sides) or
-- as an add-on unit (sharing the middle side with its neighbour), a cornice strip over the row,
-- and a roof-code article for a wardrobe cut under a sloped ceiling.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Side thicknesses of the carcass.
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '19'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '16'),
  -- Two-door row wardrobes find their article by front finish, basic or add-on unit.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_ga_2dt', 'progschalter', 'JA_GA'),
  -- A shallower wardrobe gets a depth-shortening article.
  ('CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S', 'proginfo', 'VQ10', 'ON'),
  ('CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_MODUL_DY_S', 'proginfo', '', 'TK-DY'),
  -- The cornice strip: end pieces on top of the carcass, 40 mm deep, 60 mm high.
  ('CTP_BRAKVEL_KRANZ_TYP_L', 'DT', 'kranzleiste', '2'),
  ('CTP_BRAKVEL_KRANZ_DY_D', 'DT', 'kranzleiste', '40'),
  ('CTP_BRAKVEL_KRANZ_DZ_D', 'DT', 'kranzleiste', '60'),
  ('CTP_BRAKVEL_KRANZ_UEBERSTAND_V_D', 'DT', 'kranzleiste', '20');

-- The wardrobe's articles: the first matching rule of the programme gives the article.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300130, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', 'G',
   '999', '1001', '', '', '', '', 'VQ-2DT-G100'),
  ('brakvel', 'VQ10', 2, 8300130, 'weiss_hg', '', '', '', '', '', '', '', '', -1, '', 'A',
   '999', '1001', '', '', '', '', 'VQ-2DT-A100'),
  ('brakvel', 'VQ10', 3, 8300130, 'eiche', '', '', '', '', '', '', '', '', -1, '', '*',
   '999', '1001', '', '', '', '', 'VQ-2DT-E100');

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
  ('brakvel', 'VQ10-progproperties', 2, 4, 'kranzleiste');

-- AP table: the wardrobe article's carcass assembly.
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'VQ10', 'GA-2DT', 'FN_BRAKVEL_GA_SCHRA_PO_BG_S', 5, 'korpus_2dt', 'S');

-- Texts of the manufacturer directory.
CREATE TABLE manufacturer_text(manufacturer, name, section, key, text);
INSERT INTO manufacturer_text VALUES
  ('brakvel', '', 'redbox', 'FlyoutVerblendMaterial', 'Blende in Korpusfarbe fuer die Dachschraege');

-- The carcass assembly: top and bottom board, sides and back wall, rules over the call's sizes.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('korpus_2dt', 1, 8300102, 'brakvel', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('korpus_2dt', 2, 8300103, 'brakvel', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('korpus_2dt', 3, 8300106, 'brakvel', 3, 0, '19', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_2dt', 4, 8300107, 'brakvel', 4, 0, '19', 'DY', 'DZ', 'DX-19', '0', '0', '', ''),
  ('korpus_2dt', 5, 8300104, 'brakvel', 5, 0, 'DX', '8', 'DZ', '0', 'DY-8', '0', '', ''),
  -- The cornice strip's end pieces at the free ends of the row.
  ('kranzleiste_L', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', ''),
  ('kranzleiste_R', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', ''),
  -- The cornice strip over the row, one profile piece per cornice assembly.
  ('gen_kranzleiste', 1, 30020, '_global', 1, 0, '', '', '', '0', '0', '0', '', '');
