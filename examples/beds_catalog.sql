-- The bed sample's catalogue: one programme (BT10) of the manufacturer "brakvel" with a modular
-- bed (BT180), a BB bed (BB160), a single bed (SB140) and a solo-range bed assembly (SBG180),
-- and the assemblies their calls build. Run it with examples/beds_planning.json:
--   make run PLANNING=examples/beds_planning.json CATALOG=examples/beds_catalog.sql

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Socket offset a box asks for, by construction type and box.
  ('CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D', 'ct_bett', 'bett_unterbaukasten', '40'),
  -- The BB bed's total standing depth by head part and bed depth.
  ('CTP_BRAKVEL_BB_BETT_STELLTIEFE_GESAMT_D', 'bb_kopfteil', '2100', '2150'),
  -- Part sizes of the single bed (Var1 "solo") and of the solo range (Var1 "kopf").
  ('CTP_BRAKVEL_BETT_KOPFTEIL_DY_D', 'solo', '', '120'),
  ('CTP_BRAKVEL_BETT_FUSSTEIL_DY_D', 'solo', '', '60'),
  ('CTP_BRAKVEL_BETT_BETTSEITE_DZ_D', 'solo', '', '350'),
  ('CTP_BRAKVEL_BETT_BETTSEITE_OK_DZ_D', 'solo', '', '450'),
  ('CTP_BRAKVEL_BETT_KOPFTEIL_DY_D', 'kopf', '', '100'),
  ('CTP_BRAKVEL_BETT_BETTSEITE_DZ_D', 'kopf', '', '320'),
  -- The single bed's article comes from the programme table by finish 534.
  ('CTP_BRAKVEL_ARTIKELSUCHE_VAR2_BETTEN_L', 'BT10', 'solo_bett_140', '1'),
  -- Head lighting of the single bed.
  ('CTP_BRAKVEL_BG_KOPFTEIL_BELEUCHTUNG_S', 'led_warm', 'BT10', 'kopfteil_led'),
  -- Option 2 in oak is ordered as its own article.
  ('CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S', 'nachtkonsole', 'eiche', 'nachtkonsole_eiche'),
  -- The solo range's article scheme and foot suffix.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S', 'progschalter', 'C_BRAKVEL_BETT_SOLO_BG_PO',
   '500Var1_539Var2'),
  ('CTP_BRAKVEL_BETT_FUSS_ART_SUFFIX_S', 'BT10', 'fuss_metall', '_metall');

-- Programme settings: (manufacturer, programme, key) -> value.
CREATE TABLE prog_info(manufacturer, programme, key, value);
INSERT INTO prog_info VALUES
  ('brakvel', 'BT10', 'PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE', '0');

-- Programme table: (manufacturer, programme, article, column) -> value.
CREATE TABLE prog_table(manufacturer, programme, article, col, value);
INSERT INTO prog_table VALUES ('brakvel', 'BT10', 'SBG180-WM', 27, 'verband');

-- Article rules: the single bed by finish 534, the solo range by finishes 500 and 539.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'BT10', 1, 8300127, '', 'leder', '', '', '', '', '', '', '', -1, '', '',
   '', '', '', '', '', '', 'SB140-L'),
  ('brakvel', 'BT10', 2, 8300134, 'weiss', 'fuss_metall', '', '', '', '', '', '', '', -1, '',
   '', '', '', '', '', '', '', 'SBG180-WM');

-- Programme properties: column 0 finish number, 2 the variable that holds it, 3 its label.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'BT10-progproperties', 0, 0, '500'), ('brakvel', 'BT10-progproperties', 0, 2, '500'),
  ('brakvel', 'BT10-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'BT10-progproperties', 1, 0, '503'), ('brakvel', 'BT10-progproperties', 1, 2, '503'),
  ('brakvel', 'BT10-progproperties', 1, 3, 'Korpus 2'),
  ('brakvel', 'BT10-progproperties', 2, 0, '533'), ('brakvel', 'BT10-progproperties', 2, 2, '533'),
  ('brakvel', 'BT10-progproperties', 2, 3, 'Holz'),
  ('brakvel', 'BT10-progproperties', 3, 0, '534'), ('brakvel', 'BT10-progproperties', 3, 2, '534'),
  ('brakvel', 'BT10-progproperties', 3, 3, 'Bezug'),
  ('brakvel', 'BT10-progproperties', 4, 0, '539'), ('brakvel', 'BT10-progproperties', 4, 2, '539'),
  ('brakvel', 'BT10-progproperties', 4, 3, 'Fuss'),
  ('brakvel', 'BT10-progproperties', 5, 0, '547'), ('brakvel', 'BT10-progproperties', 5, 2, '547'),
  ('brakvel', 'BT10-progproperties', 5, 3, 'Handlauf');

-- AP table: the BB bed's side height by type group; the single beds' own assemblies.
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'BT10', '4', '8300714', 5, '520', 'D'),
  ('brakvel', 'BT10', 'SB140', 'FN_BRAKVEL_BETT_PO_BG_S', 5, 'solo_bett_140', 'S'),
  ('brakvel', 'BT10', 'SBG180', 'FN_BRAKVEL_BETT_PO_BG_S', 5, 'solo_bg_180', 'S');

CREATE TABLE ap_list(manufacturer, programme, article, entry, seq, value);

-- Two-range tables: articles by width (a) and depth (b).
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('BT10', 'bett_unterbaukasten_53', 1, '1400', '2000', '1800', '2000', 'UK-53-180'),
  ('BT10', 'bett_unterbaukasten_43', 1, '1400', '2000', '1800', '2000', 'UK-43-160'),
  ('BT10', 'kopfteil_polster', 1, '1400', '2000', '', '', 'KP-180'),
  ('BT10', 'led_kopfteilbel', 1, '', '', '', '', 'LED-KT'),
  ('BT10', 'Bett_Optionales_Polster', 1, '', '1600', '', '', 'POL-140'),
  ('BT10', 'betteiche', 1, '', '', '', '', 'SE-EI'),
  ('BT10', 'regal', 1, '', '', '', '', 'RG'),
  ('BT10', 'regal_dx', 1, '', '', '', '', '180'),
  ('BT10', 'bettschubkasten_LR', 1, '1300.1', '', '', '', 'BSK-Q'),
  ('BT10', 'lattenrost', 1, '', '', '', '', 'LR-180');
CREATE TABLE range3(programme, name, seq, a_min, a_max, b_min, b_max, c_min, c_max, value);

CREATE TABLE article_info(manufacturer, programme, article, col, value);
CREATE TABLE article_price(manufacturer, programme, article_text, price);
CREATE TABLE article_property_key(manufacturer, programme, article, key);

-- The BB bed's print label.
CREATE TABLE manufacturer_text(manufacturer, name, section, key, text);
INSERT INTO manufacturer_text VALUES
  ('brakvel', 'de', 'brakvel-global', 'txt_Gesamttiefe', 'Gesamttiefe');

-- The dealer's price list: the colour check of the solo range compares with it.
CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);
INSERT INTO dealer_info VALUES ('brakvel', 'BRAKVEL-2024');

CREATE TABLE assembly_ap_data(assembly, name, value);

-- Assemblies. The box holds a drawer container, the sides of the modular bed are two bed sides,
-- the solo range's own assembly has sides, a drawer container and a slatted base; the others are
-- single parts (class 30020).
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('bett_unterbaukasten', 1, 8300142, 'brakvel', 1, 0, 'DX-100', 'DY-200', '250', '50', '100',
   '0', '', 'bettkasten_schubkasten'),
  ('bett_seiten', 1, 8300118, 'brakvel', 1, 0, '20', 'DY', '350', '0', '0', '0', '',
   'bett_seite_li'),
  ('bett_seiten', 2, 8300118, 'brakvel', 2, 0, '20', 'DY', '350', 'DX-20', '0', '0', '',
   'bett_seite_re'),
  ('solo_bg_180', 1, 8300118, 'brakvel', 1, 0, '20', 'DY', '320', '0', '0', '0', '',
   'solo_seite_li'),
  ('solo_bg_180', 2, 8300118, 'brakvel', 2, 0, '20', 'DY', '320', 'DX-20', '0', '0', '',
   'solo_seite_re'),
  ('solo_bg_180', 3, 8300142, 'brakvel', 3, 0, 'DX-40', 'DY-300', '250', '20', '200', '0', '',
   'solo_schubkasten'),
  ('solo_bg_180', 4, 8300136, 'brakvel', 4, 0, 'DX-40', 'DY-100', '80', '20', '50', '300', '',
   'solo_lattenrost'),
  ('bett_rahmen_2', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bb_rahmen_2', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('solo_rahmen_2', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('nachtkonsole', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bett_kopfteil_2polster', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bb_kopfteil', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bett_fussteil', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bett_bettholm', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bett_seite_li', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bett_seite_re', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('solo_bett_140', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('kopfteil_led', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('polster_grau', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('schubkasten_rollen', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('solo_seite_li', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('solo_seite_re_led', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('solo_seite_re', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('regal_180', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('bettschubkasten_LR', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', ''),
  ('LR-180', 1, 30020, '_global', 1, 0, '', '', '', '', '', '', '', '');

-- Values of the assembly parts: the drawers' type, the right side's option, the slatted base
-- chosen.
CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
INSERT INTO assembly_item_value VALUES
  ('bett_unterbaukasten', 1, 'S', '8300867', 'bettschubkasten'),
  ('solo_bg_180', 2, 'S', '8300807', 'led'),
  ('solo_bg_180', 3, 'S', '8300867', 'bettschubkasten'),
  ('solo_bg_180', 4, 'S', '8300845', 'lattenrost');

-- The BB bed stands with its back against the sideboard it is dropped on.
CREATE TABLE align_table(name, article, hit_class, dx, dy, dz, rz);
INSERT INTO align_table VALUES ('BT10-align', '', 30099, 0, -2100, 0, 0);

CREATE TABLE genline_item(key, seq, class_id, name, main_key, index_key, dx, dy, dz, px, py, pz);
