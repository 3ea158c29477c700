-- Catalogue of the sliding-door sample: programme VQ30 of the manufacturer "brakvel" with
-- sliding-door wardrobes of three doors (STS-3, 2400 mm, three modules) and two doors (STS-2,
-- 1800 mm, two modules), their side panels, sliding fronts, an LED passe-partout frame, glass
-- tops on the side panels, dampers, a mirror inside a door, a wardrobe set (VZ-2) that is sold
-- only in white glass, a corner wardrobe (ECK-1200) and a shelf element (RE-80).

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Side thicknesses of the carcass.
  ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '18'),
  ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '18'),
  -- The article number from the programme table by the front family and the middle door.
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_sts', 'progschalter', 'sts_ausf_front'),
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_eck_vq', 'progschalter', 'Ausf_Front'),
  -- The dampers by door count: collision dampers, soft close, soft close of the middle door.
  ('CTP_BRAKVEL_ARTNR_KOLLISIONS_DAEMPFER_S', 'proginfo', '3', 'KD-3'),
  ('CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_S', 'proginfo', '3', 'SE-3'),
  ('CTP_BRAKVEL_ARTNR_SELBSTEINZUG_DAEMPFUNG_MITTELTUER_S', 'proginfo', '3', 'SEM-3'),
  ('CTP_BRAKVEL_ARTNR_KOLLISIONS_DAEMPFER_S', 'proginfo', '2', 'KD-2'),
  -- The wardrobe set VZ-2 is sold in white glass only.
  ('CTP_BRAKVEL_VZ_KOMBI_PRUEFEN_S', 'VZ-2', '', 'nur_in_weiss'),
  -- The sliding fronts report the set-off finish of the three-door wardrobe.
  ('CTP_BRAKVEL_BG_AUSF_STS_FRONT_S', 'STS-3', 'AusfFrontAbsetzung', 'alu_matt');

-- Programme table: the standard widths of the wardrobes (column 1).
CREATE TABLE prog_table(manufacturer, programme, article, col, value);
INSERT INTO prog_table VALUES
  ('brakvel', 'VQ30', 'STS-3', 1, '2400'),
  ('brakvel', 'VQ30', 'STS-2', 1, '1800');

-- Article rules: sliding-door wardrobes (class 8300123) by front family, middle door family
-- and width; the corner wardrobe (class 8300124).
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ30', 1, 8300123, 'glas', 'spiegel', '', '', '', '', '', '', '', -1, '', '',
   '2390', '2410', '', '', '', '', 'STS7240'),
  ('brakvel', 'VQ30', 2, 8300123, 'glas', '*', '', '', '', '', '', '', '', -1, '', '',
   '1790', '1810', '', '', '', '', 'STS7180'),
  ('brakvel', 'VQ30', 3, 8300124, 'weiss_hg', '', '', '', '', '', '', '', '', 66, '', '',
   '1199', '1201', '', '', '', '', 'EK71200');

-- Programme properties: column 0 finish number, 1 family, 2 variable index, 3 label, 4 value.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ30-progproperties', 0, 0, '500'), ('brakvel', 'VQ30-progproperties', 0, 1, 'holz'),
  ('brakvel', 'VQ30-progproperties', 0, 2, '500'), ('brakvel', 'VQ30-progproperties', 0, 3, 'Korpus'),
  ('brakvel', 'VQ30-progproperties', 0, 4, 'weiss'),
  ('brakvel', 'VQ30-progproperties', 1, 0, '513'), ('brakvel', 'VQ30-progproperties', 1, 1, 'glas'),
  ('brakvel', 'VQ30-progproperties', 1, 2, '513'), ('brakvel', 'VQ30-progproperties', 1, 3, 'Front'),
  ('brakvel', 'VQ30-progproperties', 1, 4, 'fgweiss'),
  ('brakvel', 'VQ30-progproperties', 2, 0, '513'), ('brakvel', 'VQ30-progproperties', 2, 1, 'holz'),
  ('brakvel', 'VQ30-progproperties', 2, 2, '513'), ('brakvel', 'VQ30-progproperties', 2, 3, 'Front'),
  ('brakvel', 'VQ30-progproperties', 2, 4, 'feiche'),
  ('brakvel', 'VQ30-progproperties', 3, 0, '507'), ('brakvel', 'VQ30-progproperties', 3, 1, 'spiegel'),
  ('brakvel', 'VQ30-progproperties', 3, 2, '507'), ('brakvel', 'VQ30-progproperties', 3, 3, 'Mitteltuer'),
  ('brakvel', 'VQ30-progproperties', 3, 4, 'fspiegel'),
  ('brakvel', 'VQ30-progproperties', 4, 0, '511'), ('brakvel', 'VQ30-progproperties', 4, 1, 'glas'),
  ('brakvel', 'VQ30-progproperties', 4, 2, '511'), ('brakvel', 'VQ30-progproperties', 4, 3, 'Glasauflage'),
  ('brakvel', 'VQ30-progproperties', 4, 4, 'klar'),
  ('brakvel', 'VQ30-progproperties', 5, 0, '542'), ('brakvel', 'VQ30-progproperties', 5, 1, 'option'),
  ('brakvel', 'VQ30-progproperties', 5, 2, '542'), ('brakvel', 'VQ30-progproperties', 5, 3, 'Kollisionsdaempfer'),
  ('brakvel', 'VQ30-progproperties', 5, 4, 'MIT_KD'),
  ('brakvel', 'VQ30-progproperties', 6, 0, '543'), ('brakvel', 'VQ30-progproperties', 6, 1, 'option'),
  ('brakvel', 'VQ30-progproperties', 6, 2, '543'), ('brakvel', 'VQ30-progproperties', 6, 3, 'Selbsteinzug'),
  ('brakvel', 'VQ30-progproperties', 6, 4, 'MIT_SE'),
  ('brakvel', 'VQ30-progproperties', 7, 0, '544'), ('brakvel', 'VQ30-progproperties', 7, 1, 'option'),
  ('brakvel', 'VQ30-progproperties', 7, 2, '544'), ('brakvel', 'VQ30-progproperties', 7, 3, 'Selbsteinzug Mitteltuer'),
  ('brakvel', 'VQ30-progproperties', 7, 4, 'MIT_SEM'),
  ('brakvel', 'VQ30-progproperties', 8, 0, '525'), ('brakvel', 'VQ30-progproperties', 8, 1, 'holz'),
  ('brakvel', 'VQ30-progproperties', 8, 2, '525'), ('brakvel', 'VQ30-progproperties', 8, 3, 'Rahmenfarbe'),
  ('brakvel', 'VQ30-progproperties', 8, 4, 'fkorpus'),
  ('brakvel', 'VQ30-progproperties', 9, 0, '501'), ('brakvel', 'VQ30-progproperties', 9, 1, 'holz'),
  ('brakvel', 'VQ30-progproperties', 9, 2, '501'), ('brakvel', 'VQ30-progproperties', 9, 3, 'Korpus innen'),
  ('brakvel', 'VQ30-progproperties', 9, 4, 'weiss');

-- AP lists: the module widths (entry 3000) by type group, 30 for three doors, 31 for two.
CREATE TABLE ap_list(manufacturer, programme, article, entry, seq, value);
INSERT INTO ap_list VALUES
  ('brakvel', 'VQ30', '30', 3000, 1, '776'), ('brakvel', 'VQ30', '30', 3000, 2, '776'),
  ('brakvel', 'VQ30', '30', 3000, 3, '776'),
  ('brakvel', 'VQ30', '31', 3000, 1, '873'), ('brakvel', 'VQ30', '31', 3000, 2, '873');

-- Range tables: the article of the LED frame of three doors by width and height, its LED count
-- by width (the frame is built as "pprahmen_sts_led_<count>"), the pair of glass tops, the LED
-- light panel of a module by width (of glass behind a glass front).
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('VQ30', 'pprahmen_sts_led_3', 1, '2300', '2500', '2000', '2400', 'PPL3-240'),
  ('VQ30', 'anzahl_led_sts', 1, '2300', '2500', '', '', '4'),
  ('VQ30', 'glasauflage_3-4_sts_paar_klar', 1, '', '', '', '', 'GAP3'),
  ('VQ30', 'led_lichtblende', 1, '600', '900', '', '', 'LB-80'),
  ('VQ30', 'led_lichtblende_glas', 1, '600', '900', '', '', 'LBG-80');

-- Texts of the manufacturer directory: the hints the dampers carry.
CREATE TABLE manufacturer_text(manufacturer, name, section, key, text);
INSERT INTO manufacturer_text VALUES
  ('', '', 'brakvel-global', 'Hinweistext_KD-3', 'Kollisionsdaempfer fuer drei Tueren'),
  ('', '', 'brakvel-global', 'cpp_SE-3', 'Selbsteinzug fuer die Aussentueren'),
  ('', '', 'brakvel-global', 'cpp_SEM-3', 'Selbsteinzug fuer die Mitteltuer');

-- The dealer's price list.
CREATE TABLE dealer_info(manufacturer, pricelist_internal_name);
INSERT INTO dealer_info VALUES ('brakvel', 'LISTE_2026');

-- Assemblies the host expands: side panels (the library's side-panel objects), the front
-- division of three and of two sliding fronts, the LED frame (the library's frame, which hands
-- its LED count to the wardrobe), glass tops, the mirror, the corner wardrobe's carcass, and the
-- last module's carcass with an LED light panel high up (the library's panel).
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('sts_seite_li', 1, 8300132, 'brakvel', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '_sts_seite_li'),
  ('sts_seite_re', 1, 8300132, 'brakvel', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '_sts_seite_re'),
  ('_sts_seite_li', 1, 30020, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('_sts_seite_re', 1, 30020, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('fa_3sts', 1, 8300126, 'brakvel', 20, 1, '(DX-36)/3+20', '25', 'DZ-40', '18', '-50', '20', '', 'sts_tuer'),
  ('fa_3sts', 2, 8300126, 'brakvel', 20, 2, '(DX-36)/3+20', '25', 'DZ-40', '18+(DX-36)/3-10', '-25', '20', '', 'sts_tuer'),
  ('fa_3sts', 3, 8300126, 'brakvel', 20, 3, '(DX-36)/3+20', '25', 'DZ-40', '18+2*(DX-36)/3-20', '-50', '20', '', 'sts_tuer'),
  ('fa_2sts', 1, 8300126, 'brakvel', 20, 1, '(DX-36)/2+10', '25', 'DZ-40', '18', '-50', '20', '', 'sts_tuer'),
  ('fa_2sts', 2, 8300126, 'brakvel', 20, 2, '(DX-36)/2+10', '25', 'DZ-40', '18+(DX-36)/2-10', '-25', '20', '', 'sts_tuer'),
  ('sts_tuer', 1, 30020, '_global', 1, 0, 'DX', '19', 'DZ', '0', '0', '0', '', ''),
  ('pprahmen_sts_led_4', 1, 8300122, 'brakvel', 1, 0, 'DX', '25', 'DZ+60', '0', '-75', '0', '', 'pprahmen_sts_led'),
  ('pprahmen_sts_led', 1, 30020, '_global', 1, 0, 'DX', '25', '60', '0', '0', 'DZ-60', '', ''),
  ('glasauflage_li', 1, 30020, '_global', 1, 0, '18', 'DY', '8', '0', '0', 'DZ', '', ''),
  ('glasauflage_re', 1, 30020, '_global', 1, 0, '18', 'DY', '8', 'DX-18', '0', 'DZ', '', ''),
  ('innenspiegel_R', 1, 30020, '_global', 1, 0, 'DX', '4', 'DZ', '0', '0', '0', '', ''),
  ('eckschrank_dts', 1, 30020, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('eckschrank_dts', 2, 30020, '_global', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('sts_korpus', 1, 8300137, 'brakvel', 40, 0, 'DX', '500', '20', '0', '0', '1800', '', ''),
  ('LB-80', 1, 30020, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('LBG-80', 1, 30020, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '');

-- Values the assembly items carry: the LED count of the frame, which it hands to the wardrobe;
-- the right sliding front of three is of glass; the LED panel is chosen.
CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
INSERT INTO assembly_item_value VALUES
  ('pprahmen_sts_led_4', 1, 'L', '8300779', '4'),
  ('fa_3sts', 3, 'FS', 'FN_BRAKVEL_BG_AP_FRONT_HAT_GLAS_S', 'JA'),
  ('sts_korpus', 1, 'S', '8300846', '1');
