-- Catalogue of the elements sample: programme VQ10 of the manufacturer "brakvel" with a
-- hinged-door element with depth offset (TV-60, 600 x 450 x 2000) that finds its article by its
-- two colours and may carry a door frame, and an open shelf element (RE-80, 800 x 450 x 2000)
-- with a lit cornice strip on top, placed flush right of the element by the align table.

-- Per-object parameters: (key, selector 1, selector 2) -> value.
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES
  -- Depth-offset elements find their article by colour 523 (Var1) and colour 524 (Var2).
  ('CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S', 'ct_schra_tiefenversatz', 'proginfo', '523Var1_524Var2');

-- The element's articles: the first matching rule of the programme gives the article.
CREATE TABLE prog_article_rule(manufacturer, programme, seq, class_id, var1, var2, var3, var4,
  var5, var6, var7, var8, var9, type_group, hinge, marker, dx_min, dx_max, dy_min, dy_max,
  dz_min, dz_max, article);
INSERT INTO prog_article_rule VALUES
  ('brakvel', 'VQ10', 1, 8300140, 'eiche', 'fkorpus', '', '', '', '', '', '', '', -1, '', '',
   '599', '601', '', '', '', '', 'TV-EK-60'),
  ('brakvel', 'VQ10', 2, 8300140, 'eiche', '', '', '', '', '', '', '', '', -1, '', '',
   '599', '601', '', '', '', '', 'TV-E-60');

-- Programme properties: column 0 finish number, 1 family, 2 variable index, 3 label, 4 value.
-- Each finish is held in the string variable of its own number.
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ10-progproperties', 0, 0, '500'), ('brakvel', 'VQ10-progproperties', 0, 2, '500'),
  ('brakvel', 'VQ10-progproperties', 0, 3, 'Korpus'), ('brakvel', 'VQ10-progproperties', 0, 4, 'weiss'),
  ('brakvel', 'VQ10-progproperties', 1, 0, '513'), ('brakvel', 'VQ10-progproperties', 1, 2, '513'),
  ('brakvel', 'VQ10-progproperties', 1, 3, 'Front'), ('brakvel', 'VQ10-progproperties', 1, 4, 'lack'),
  ('brakvel', 'VQ10-progproperties', 2, 0, '514'), ('brakvel', 'VQ10-progproperties', 2, 2, '514'),
  ('brakvel', 'VQ10-progproperties', 2, 3, 'Aufsatz'),
  ('brakvel', 'VQ10-progproperties', 2, 4, 'kranzleiste_led'),
  ('brakvel', 'VQ10-progproperties', 3, 0, '523'), ('brakvel', 'VQ10-progproperties', 3, 2, '523'),
  ('brakvel', 'VQ10-progproperties', 3, 3, 'Farbe 1'), ('brakvel', 'VQ10-progproperties', 3, 4, 'eiche'),
  ('brakvel', 'VQ10-progproperties', 4, 0, '524'), ('brakvel', 'VQ10-progproperties', 4, 2, '524'),
  ('brakvel', 'VQ10-progproperties', 4, 3, 'Farbe 2'), ('brakvel', 'VQ10-progproperties', 4, 4, 'fkorpus'),
  ('brakvel', 'VQ10-progproperties', 5, 0, '525'), ('brakvel', 'VQ10-progproperties', 5, 2, '525'),
  ('brakvel', 'VQ10-progproperties', 5, 3, 'Rahmen'), ('brakvel', 'VQ10-progproperties', 5, 4, 'nussbaum');

-- AP table: the carcass assemblies of the two articles.
CREATE TABLE ap_value(manufacturer, programme, article, entry, col, value, type);
INSERT INTO ap_value VALUES
  ('brakvel', 'VQ10', 'TV-60', 'FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S', 5, 'korpus_tv', 'S'),
  ('brakvel', 'VQ10', 'RE-80', 'FN_BRAKVEL_BEIM_PO_BG_S', 5, 'korpus_regal', 'S');

-- The element's door frame by frame type and frame finish, for its width, depth and height.
CREATE TABLE range3(programme, name, seq, a_min, a_max, b_min, b_max, c_min, c_max, value);
INSERT INTO range3 VALUES
  ('', 'pprahmen_dt_tv_nussbaum', 1, 500, 700, 400, 500, 1900, 2100, 'PP-TV-60');

-- The shelf's cornice strip by width and height.
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES
  ('', 'kranzleiste_led', 1, 700, 900, 1900, 2100, 'KL-80');

-- The assemblies: carcass parts and the frame's parts, rules over the call's sizes.
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('korpus_tv', 1, 30020, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('korpus_tv', 2, 30020, '_global', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('korpus_tv', 3, 30020, '_global', 3, 0, '19', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_tv', 4, 30020, '_global', 4, 0, '19', 'DY', 'DZ', 'DX-19', '0', '0', '', ''),
  ('pprahmen_dt_tv', 1, 30020, '_global', 1, 0, 'DX+40', '20', 'DZ+20', '-20', '-20', '0', '', ''),
  ('korpus_regal', 1, 30020, '_global', 1, 0, 'DX', 'DY', '19', '0', '0', 'DZ-19', '', ''),
  ('korpus_regal', 2, 30020, '_global', 2, 0, 'DX', 'DY', '19', '0', '0', '0', '', ''),
  ('korpus_regal', 3, 30020, '_global', 3, 0, 'DX', 'DY', '19', '0', '0', 'DZ/2', '', '');

-- The shelf stands flush right of a depth-offset element, backs aligned.
CREATE TABLE align_table(name, article, hit_class, dx, dy, dz, rz);
INSERT INTO align_table VALUES ('VQ10-align', 'RE-80', 8300140, 600, 0, 0, 0);
