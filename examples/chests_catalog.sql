-- The chest sample's catalogue: one programme (KB10) of the manufacturer "brakvel" with an XXL
-- chest (KOM120), a single piece (KOM60), a hanging element (HE80) and a single hanging element
-- (SHE60), and the assemblies they build. Run it with examples/chests_planning.json:
--   make run PLANNING=examples/chests_planning.json CATALOG=examples/chests_catalog.sql

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- The single piece takes its article from the programme table by its front finish.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_solo', 'progschalter', 'Ausf_Front'),
  -- Type group 5 is not made in white.
  ('CTP_BRAKVEL_BEIM_NICHT_IN_AUSF_LIEFERBAR_S', '5', 'weiss', 'NEIN'),
  -- The hanging elements' article schemes.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S', 'progschalter', 'ct_haenge', '533Var2'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S', 'progschalter', 'ct_haenge_solo', '530Var1');

CREATE TABLE prog_info(manufacturer, programme, key, value);
CREATE TABLE prog_table(manufacturer, programme, article, col, value);

-- Article rules: the single piece by its front finish, the hanging element by finish 533 and
-- type group, the single hanging element by finish 530 and type group.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'KB10', 1, 8300128, 'eiche_front', '', '', '', '', '', '', '', '', -1, '', '',
   '', '', '', '', '', '', 'SP60-EF'),
  ('brakvel', 'KB10', 2, 8300116, '', 'eiche', '', '', '', '', '', '', '', 4, '', '',
   '', '', '', '', '', '', 'HE80-EI'),
  ('brakvel', 'KB10', 3, 8300129, 'grau', '', '', '', '', '', '', '', '', 3, '', '',
   '', '', '', '', '', '', 'SHE60-G');

-- Programme properties: column 0 finish number, 2 the variable that holds it, 3 its label.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'KB10-progproperties', 0, 0, '500'), ('brakvel', 'KB10-progproperties', 0, 2, '500'),
  ('brakvel', 'KB10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'KB10-progproperties', 1, 0, '503'), ('brakvel', 'KB10-progproperties', 1, 2, '503'),
  ('brakvel', 'KB10-progproperties', 1, 3, 'Korpus 2'),
  ('brakvel', 'KB10-progproperties', 2, 0, '513'), ('brakvel', 'KB10-progproperties', 2, 2, '513'),
  ('brakvel', 'KB10-progproperties', 2, 3, 'Front'),
  ('brakvel', 'KB10-progproperties', 3, 0, '530'), ('brakvel', 'KB10-progproperties', 3, 2, '530'),
  ('brakvel', 'KB10-progproperties', 3, 3, 'Front abgesetzt'),
  ('brakvel', 'KB10-progproperties', 4, 0, '533'), ('brakvel', 'KB10-progproperties', 4, 2, '533'),
  ('brakvel', 'KB10-progproperties', 4, 3, 'Holz');

-- AP table: each piece's own assembly (the hanging elements receive it as their feature).
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'KB10', 'KOM120', 'FN_BRAKVEL_BEIM_PO_BG_S', 5, 'kommode_120', 'S'),
  ('brakvel', 'KB10', 'KOM60', 'FN_BRAKVEL_BEIM_PO_BG_S', 5, 'solo_60', 'S'),
  ('brakvel', 'KB10', 'HE80', 'FN_BRAKVEL_BEIM_PO_BG_S', 5, 'haenge_80', 'S'),
  ('brakvel', 'KB10', 'SHE60', 'FN_BRAKVEL_BEIM_PO_BG_S', 5, 'haenge_60', 'S');

CREATE TABLE ap_list(manufacturer, programme, article, entry, seq, value);
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
CREATE TABLE range3(programme, name, seq, a_min, a_max, b_min, b_max, c_min, c_max, value);
CREATE TABLE article_info(manufacturer, programme, article, col, value);
CREATE TABLE article_price(manufacturer, programme, article_text, price);
CREATE TABLE article_property_key(manufacturer, programme, article, key);
CREATE TABLE manufacturer_text(manufacturer, name, section, key, text);
CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);
CREATE TABLE assembly_ap_data(assembly, name, value);

-- Assemblies: each piece is one part (class 30020).
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('kommode_120', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('solo_60', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('haenge_80', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('haenge_60', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', '');
CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);

-- The single piece stands behind the sideboard it is dropped on.
CREATE TABLE align_table(name, article, hit_class, dx, dy, dz, rz);
INSERT INTO align_table VALUES ('KB10-align', '', 30099, 0, 600, 0, 0);

CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key, dx, dy, dz, px, py, pz);
