-- A small catalogue for the sample planning: one programme (VQ10) of the manufacturer "brakvel"
-- with a start piece (article S-100), a hinged-door wardrobe, a bed and a cover plate.
-- Each table below is one kind of catalogue data; rows are read in stored order.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '19'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '19'),
  ('CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S', 'proginfo', 'VQ10', 'ON'),
  ('CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S', 'proginfo', 'VQ10', 'OFF'),
  ('CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S', 'proginfo', 'VQ10', 'ON'),
  ('CTP_BRAKVEL_KRANZ_TYP_L', 'DT', 'kranzleiste', '2'),
  ('CTP_BRAKVEL_KRANZ_DY_D', 'DT', 'kranzleiste', '40'),
  ('CTP_BRAKVEL_KRANZ_DZ_D', 'DT', 'kranzleiste', '60');

-- Programme settings: (manufacturer, programme, key) -> value.
CREATE TABLE prog_info(manufacturer, programme, key, value);
INSERT INTO prog_info VALUES
  ('brakvel', 'VQ10', 'PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE', '0');

-- Programme table: (manufacturer, programme, article, column) -> value.
CREATE TABLE prog_table(manufacturer, programme, article, col, value);
INSERT INTO prog_table VALUES
  ('brakvel', 'VQ10', 'S-100', 8, '400'),
  ('brakvel', 'VQ10', 'S-100', 9, '600'),
  ('brakvel', 'VQ10', 'S-100', 11, '720'),
  ('brakvel', 'VQ10', 'S-100', 13, '580');

-- Article rules: the first matching rule of a programme gives the article.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300130, '*', '*', '*', '*', '*', '*', '*', '*', '*', -1, '*', '*',
   '', '1000', '', '', '', '', 'VQ10-D100'),
  ('brakvel', 'VQ10', 2, 8300130, '*', '*', '*', '*', '*', '*', '*', '*', '*', -1, '*', '*',
   '1000.1', '', '', '', '', '', 'VQ10-D150');

-- Named tables, here the programme properties: column 0 finish number, 1 family, 2 variable
-- index, 3 label, 4 value, 5 default flag.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ10-progproperties', 0, 0, '500'), ('brakvel', 'VQ10-progproperties', 0, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 0, 2, '500'), ('brakvel', 'VQ10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'VQ10-progproperties', 0, 4, 'weiss'), ('brakvel', 'VQ10-progproperties', 0, 5, '1'),
  ('brakvel', 'VQ10-progproperties', 1, 0, '513'), ('brakvel', 'VQ10-progproperties', 1, 1, 'lack'),
  ('brakvel', 'VQ10-progproperties', 1, 2, '513'), ('brakvel', 'VQ10-progproperties', 1, 3, 'Front'),
  ('brakvel', 'VQ10-progproperties', 1, 4, 'weiss_hg'), ('brakvel', 'VQ10-progproperties', 1, 5, '1'),
  ('brakvel', 'VQ10-progproperties', 2, 0, '546'), ('brakvel', 'VQ10-progproperties', 2, 1, 'kranz'),
  ('brakvel', 'VQ10-progproperties', 2, 2, '546'), ('brakvel', 'VQ10-progproperties', 2, 3, 'Kranz'),
  ('brakvel', 'VQ10-progproperties', 2, 4, 'kranzleiste'), ('brakvel', 'VQ10-progproperties', 2, 5, '1'),
  ('brakvel', 'VQ10-progproperties', 3, 0, '541'), ('brakvel', 'VQ10-progproperties', 3, 1, 'material'),
  ('brakvel', 'VQ10-progproperties', 3, 2, '541'), ('brakvel', 'VQ10-progproperties', 3, 3, 'Material'),
  ('brakvel', 'VQ10-progproperties', 3, 4, 'Spanplatte'), ('brakvel', 'VQ10-progproperties', 3, 5, '1');

-- AP table: values an article copies into its object (type S, L or D), by entry and column.
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'VQ10', 'S-100', '10506', 5, '600', 'D'),
  ('brakvel', 'VQ10', 'S-100', '10510', 5, '720', 'D'),
  ('brakvel', 'VQ10', 'S-100', '10504', 5, '66', 'L');

-- AP lists: (manufacturer, programme, article, entry) -> values in order.
CREATE TABLE ap_list(manufacturer, programme, article, entry, seq, value);
INSERT INTO ap_list VALUES
  ('brakvel', 'VQ10', 'VQ10-D100', '3000', 1, '500'),
  ('brakvel', 'VQ10', 'VQ10-D100', '3000', 2, '500');

-- Two-range and three-range tables: the first row whose ranges hold the values.
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('VQ10', 'ABDECKPLATTE_Holz', 1, '', '1200', '', '600', 'AP-HOLZ-120'),
  ('', 'ABDECKPLATTE_Holz', 2, '1200.1', '2400', '', '600', 'AP-HOLZ-240');
CREATE TABLE range3(programme, name, seq, a_min, a_max, b_min, b_max, c_min, c_max, value);
INSERT INTO range3 VALUES
  ('VQ10', 'STS-FRONT', 1, '', '1000', '', '600', '', '2400', 'STS-F100');

-- Article info (column 32: finish bits) and prices.
CREATE TABLE article_info(manufacturer, programme, article, col, value);
INSERT INTO article_info VALUES ('brakvel', 'VQ10', 'S-100', 32, '0101');
CREATE TABLE article_price(manufacturer, programme, article_text, price);
INSERT INTO article_price VALUES ('brakvel', 'VQ10', 'weissS-100', 249.0);

-- Property keys an article sets through its finish bits.
CREATE TABLE article_property_key(manufacturer, programme, article, key);
INSERT INTO article_property_key VALUES ('brakvel', 'VQ10', 'S-100', 8300501);

-- Texts of the manufacturer directory: (manufacturer, language, section, key) -> text.
CREATE TABLE manufacturer_text(manufacturer, name, section, key, text);
INSERT INTO manufacturer_text VALUES
  ('brakvel', '', 'redbox', 'FlyoutVerblendMaterial', 'Blende in Korpusfarbe'),
  ('brakvel', 'de', 'brakvel-global', 'Kranz', 'Kranzleiste');

-- The dealer's price list.
CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);
INSERT INTO dealer_info VALUES ('brakvel', 'BRAKVEL-2024');

-- Values of an assembly's parts.
CREATE TABLE assembly_ap_data(assembly, name, value);
INSERT INTO assembly_ap_data VALUES ('S-100', 'BODEN_DICKE', '19');

-- Assemblies: the parts an assembly call builds. Sizes and positions are rules over the call's
-- DX, DY, DZ (numbers, + - * /, parentheses); an empty size is the call's own.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('S-100', 1, 8300102, 'brakvel', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', 'S-100_OB'),
  ('S-100', 2, 8300103, 'brakvel', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', 'S-100_SB'),
  ('S-100', 3, 30016, '_global', 3, 0, '', '', '', '', '', '', '', '');

-- Variables, features and keys of assembly parts (kind S, L, D, FS, FL, FD or K).
CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
INSERT INTO assembly_item_value VALUES
  ('S-100', 1, 'S', '500', 'weiss'),
  ('S-100', 1, 'FS', 'FN_BRAKVEL_CFT_FRONTTYP_AUS_AP_S', 'glatt'),
  ('S-100', 2, 'K', '31030', '');

-- Align tables: where a dropped piece goes relative to the piece it hits.
CREATE TABLE align_table(name, article, hit_class, dx, dy, dz, rz);
INSERT INTO align_table VALUES ('VQ10-align', '', 8300130, 0, 0, 2200, 0);

-- Parts of keyed generated lines (cover plates): rules over L (run length) and D (owner depth).
CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key, dx, dy, dz, px, py, pz);
INSERT INTO genline_item VALUES
  ('VQ10_ABDECKPLATTE_Holz', 1, 8300147, 'brakvel', 147, 0, 'L', 'D', '19', '0', '0', '0');
