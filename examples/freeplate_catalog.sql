-- Catalogue of the free-plate sample, the companion range (programme NK10 of the manufacturer
-- "brakvel"): night consoles on a plinth with feet, planning gaps and a wooden cover plate over
-- a row of them. In the sample the row ends in a gap, so the plate's right end rests on nothing.

-- Programme properties: column 0 finish number, 1 family, 2 variable index, 3 label, 4 value,
-- 5 default flag. Each finish is held in the string variable of its own number.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'NK10-progproperties', 0, 0, '500'), ('brakvel', 'NK10-progproperties', 0, 1, 'fweiss'),
  ('brakvel', 'NK10-progproperties', 0, 2, '500'), ('brakvel', 'NK10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'NK10-progproperties', 0, 4, 'weiss'), ('brakvel', 'NK10-progproperties', 0, 5, '1'),
  ('brakvel', 'NK10-progproperties', 1, 0, '503'), ('brakvel', 'NK10-progproperties', 1, 2, '503'),
  ('brakvel', 'NK10-progproperties', 2, 0, '515'), ('brakvel', 'NK10-progproperties', 2, 1, 'feiche'),
  ('brakvel', 'NK10-progproperties', 2, 2, '515'), ('brakvel', 'NK10-progproperties', 2, 3, 'Front'),
  ('brakvel', 'NK10-progproperties', 2, 4, 'eiche'), ('brakvel', 'NK10-progproperties', 2, 5, '1'),
  ('brakvel', 'NK10-progproperties', 3, 0, '518'), ('brakvel', 'NK10-progproperties', 3, 2, '518'),
  ('brakvel', 'NK10-progproperties', 3, 3, 'Fuesse'), ('brakvel', 'NK10-progproperties', 3, 4, 'holz_fuss'),
  ('brakvel', 'NK10-progproperties', 4, 0, '532'), ('brakvel', 'NK10-progproperties', 4, 2, '532'),
  ('brakvel', 'NK10-progproperties', 4, 3, 'Abdeckplatte'), ('brakvel', 'NK10-progproperties', 4, 4, 'eiche'),
  ('brakvel', 'NK10-progproperties', 5, 0, '553'), ('brakvel', 'NK10-progproperties', 5, 2, '553'),
  ('brakvel', 'NK10-progproperties', 5, 3, 'Plattentyp'), ('brakvel', 'NK10-progproperties', 5, 4, 'Holz'),
  ('brakvel', 'NK10-progproperties', 6, 0, '541'), ('brakvel', 'NK10-progproperties', 6, 1, 'material'),
  ('brakvel', 'NK10-progproperties', 6, 2, '541'), ('brakvel', 'NK10-progproperties', 6, 3, 'Material'),
  ('brakvel', 'NK10-progproperties', 6, 4, 'Massivholz'), ('brakvel', 'NK10-progproperties', 6, 5, '1');

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Night consoles stand on a 60 mm plinth with wooden feet while they stand no higher than 100.
  ('CTP_BRAKVEL_SOCKEL_SCHALTUNG_S', 'ct_nako', '', 'ON'),
  ('CTP_ZR_SOCKEL_HOEHE_D', '518', 'holz_fuss', '60'),
  ('CTP_BRAKVEL_SOCKEL_PZ_MAX_S', '518', 'proginfo', '100'),
  ('CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S', '500', 'holz_fuss', 'FUSS-4'),
  -- The console's article from the programme table by its front finish.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S', 'progschalter', 'ct_nako', '515Var1'),
  -- The panel's article by its front family; it must fit the console below and is placed on it.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S', 'progschalter', 'C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO', '515var1'),
  ('CTP_BRAKVEL_BEIM_PANEEL_AUFSATZ_DX_ZU_KONSOLE_PRUEFEN_S', 'PANEEL-50', '', 'JA'),
  ('CTP_BRAKVEL_ANDERE_PLATZIERUNG_VON_PANEEL_L', 'NK10', '', '1'),
  ('CTP_BRAKVEL_PANEEL_AUF_NAKO_MOEGLICH_L', 'ct_nako', 'NK10', '1');

-- Programme settings.
CREATE TABLE prog_info(manufacturer, programme, key, value);
INSERT INTO prog_info VALUES
  ('brakvel', 'NK10', 'PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE', '0');

-- Article rules of the programme table.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'NK10', 1, 8300135, 'eiche', '', '', '', '', '', '', '', '', -1, '', '',
   '', '', '', '', '', '', 'NK-50E'),
  ('brakvel', 'NK10', 2, 8300125, 'feiche', '', '', '', '', '', '', '', '', -1, '', '',
   '', '', '', '', '', '', 'P50');

-- Sizes of the wooden cover plates: (length, depth) -> article.
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('NK10', 'ABDECKPLATTE_Holz', 1, '', '1200', '', '450', 'AP-HOLZ-120'),
  ('NK10', 'ABDECKPLATTE_Holz', 2, '1200.1', '2400', '', '450', 'AP-HOLZ-240');

-- Assemblies: the console's carcass, its feet, the cover plate and the panel.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('NK-50', 1, 30016, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('holz_fuss', 1, 30016, '_global', 1, 0, '40', '40', 'DZ', '20', '20', '0', '', ''),
  ('holz_fuss', 2, 30016, '_global', 2, 0, '40', '40', 'DZ', 'DX-60', '20', '0', '', ''),
  ('ABDECKPLATTE_Holz', 1, 30016, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('PANEEL-50', 1, 30016, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '');

-- Parts of keyed generated lines: a 19 mm plate over the whole run, as deep as the first piece.
CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key, dx, dy, dz, px, py, pz);
INSERT INTO genline_item VALUES
  ('NK10_ABDECKPLATTE_Holz', 1, 8300147, 'brakvel', 147, 0, 'L', 'D', '19', '0', '0', '0');
