-- The reference rows of units, conversion factors and nutrient definitions that ship with every
-- database. Their ids are fixed: the code relies on 52 millilitre, 71 gram and 118 serving, and
-- the nutrition label on the nutrient ids it names.

INSERT INTO units (id, name, abbr, plural, "type", measure, convert_yn, fluid_yn, abstract_yn,
                   metric_id, imperial_id, us_id, "decimal")
VALUES
    (10, 'teaspoon', 'tsp', 'teaspoons', 3, 1, 1, 1, 0, 52, 30, 0, 2),
    (11, 'tablespoon', 'tbsp', 'tablespoons', 3, 1, 1, 1, 0, 52, 31, 0, 2),
    (12, 'fluid ounce', 'fl oz', 'fluid ounces', 3, 1, 1, 1, 0, 52, 32, 0, 2),
    (13, 'cup', 'c.', 'cups', 3, 1, 1, 1, 0, 52, 33, 0, 2),
    (14, 'pint', 'pt', 'pints', 3, 1, 1, 1, 0, 52, 34, 0, 2),
    (15, 'quart', 'qt', 'quarts', 3, 1, 1, 1, 0, 55, 35, 0, 2),
    (16, 'gallon', 'gal', 'gallons', 3, 1, 1, 1, 0, 55, 36, 0, 2),
    (17, 'ounce', 'oz', 'ounces', 3, 2, 1, 0, 0, 71, 37, 0, 2),
    (18, 'pound', 'lb', 'pounds', 3, 2, 1, 0, 0, 72, 38, 0, 2),
    (19, 'inch', 'in', 'inches', 3, 3, 1, 0, 0, 91, 39, 0, 2),
    (30, 'imperial teaspoon', 'imp. tsp', 'imperial teaspoons', 2, 1, 1, 1, 0, 52, 0, 10, 2),
    (31, 'imperial tablespoon', 'imp. tbsp', 'imperial tablespoons', 2, 1, 1, 1, 0, 52, 0, 11, 2),
    (32, 'imperial fluid ounce', 'imp. fl oz', 'imperial fluid ounces', 2, 1, 1, 1, 0, 52, 0, 12, 2),
    (33, 'imperial cup', 'imp. c.', 'imperial cups', 2, 1, 1, 1, 0, 52, 0, 13, 2),
    (34, 'imperial pint', 'imp. pt', 'imperial pints', 2, 1, 1, 1, 0, 52, 0, 14, 2),
    (35, 'imperial quart', 'imp. qt', 'imperial quarts', 2, 1, 1, 1, 0, 55, 0, 15, 2),
    (36, 'imperial gallon', 'imp. gal', 'imperial gallons', 2, 1, 1, 1, 0, 55, 0, 16, 2),
    (37, 'imperial ounce', 'imp. oz', 'imperial ounces', 2, 2, 1, 0, 0, 71, 0, 17, 2),
    (38, 'imperial pound', 'imp. lb', 'imperial pounds', 2, 2, 1, 0, 0, 72, 0, 18, 2),
    (39, 'imperial inch', 'imp. in', 'imperial inches', 2, 3, 1, 0, 0, 91, 0, 19, 2),
    (52, 'millilitre', 'ml', 'millilitres', 1, 1, 1, 1, 0, 0, 32, 12, 2),
    (53, 'centilitre', 'cl', 'centilitres', 1, 1, 1, 1, 0, 0, 32, 12, 2),
    (54, 'decilitre', 'dl', 'decilitres', 1, 1, 1, 1, 0, 0, 33, 13, 2),
    (55, 'litre', 'l', 'litres', 1, 1, 1, 1, 0, 0, 35, 15, 2),
    (70, 'milligram', 'mg', 'milligrams', 1, 2, 1, 0, 0, 0, 0, 0, 2),
    (71, 'gram', 'g', 'grams', 1, 2, 1, 0, 0, 0, 37, 17, 2),
    (72, 'kilogram', 'kg', 'kilograms', 1, 2, 1, 0, 0, 0, 38, 18, 2),
    (90, 'millimetre', 'mm', 'millimetres', 1, 3, 1, 0, 0, 0, 39, 19, 2),
    (91, 'centimetre', 'cm', 'centimetres', 1, 3, 1, 0, 0, 0, 39, 19, 2),
    (118, 'serving', 'serving', 'servings', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (119, 'pinch', 'pinch', 'pinches', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (120, 'dash', 'dash', 'dashes', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (121, 'to taste', 'to taste', 'to taste', 0, 0, 0, 0, 1, 0, 0, 0, 0),
    (122, 'as needed', 'as needed', 'as needed', 0, 0, 0, 0, 1, 0, 0, 0, 0),
    (123, 'piece', 'pc', 'pieces', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (124, 'each', 'ea', 'each', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (125, 'can', 'can', 'cans', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (126, 'package', 'pkg', 'packages', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (127, 'bottle', 'btl', 'bottles', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (128, 'jar', 'jar', 'jars', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (129, 'slice', 'slice', 'slices', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (130, 'clove', 'clove', 'cloves', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (131, 'bunch', 'bunch', 'bunches', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (132, 'sprig', 'sprig', 'sprigs', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (133, 'stick', 'stick', 'sticks', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (134, 'handful', 'handful', 'handfuls', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (135, 'drop', 'drop', 'drops', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (136, 'small', 'sm', 'small', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (137, 'medium', 'md', 'medium', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (138, 'large', 'lg', 'large', 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (139, 'carton', 'ct', 'cartons', 0, 0, 0, 0, 0, 0, 0, 0, 0);
UPDATE units SET system_yn = 1;
-- A kitchen measures solids by the spoon, the cup and the litre as well as fluids (flour in cups,
-- rice in millilitres): these volume units are offered for every ingredient.
UPDATE units SET include_yn = 1 WHERE id IN (10, 11, 13, 30, 31, 33, 52, 55);

-- The size of each convertible unit in its measure's base (millilitres, grams, millimetres),
-- from which a factor row is made for every pair of units of the same measure, both ways:
-- a lookup never has to reverse or chain a pair.
CREATE TEMP TABLE unit_sizes (unit_id INTEGER PRIMARY KEY, size DOUBLE);
INSERT INTO unit_sizes VALUES
    (10, 4.92892159375), (11, 14.78676478125), (12, 29.5735295625), (13, 236.5882365),
    (14, 473.176473), (15, 946.352946), (16, 3785.411784), (17, 28.349523125), (18, 453.59237),
    (19, 25.4),
    (30, 5.919388020833333), (31, 17.7581640625), (32, 28.4130625), (33, 284.130625),
    (34, 568.26125), (35, 1136.5225), (36, 4546.09), (37, 28.349523125), (38, 453.59237),
    (39, 25.4),
    (52, 1), (53, 10), (54, 100), (55, 1000), (70, 0.001), (71, 1), (72, 1000), (90, 1), (91, 10);

INSERT INTO units_conversions (from_id, to_id, factor, inverse)
    SELECT f.id, t.id, fs.size / ts.size, ts.size / fs.size
    FROM units f
    JOIN unit_sizes fs ON fs.unit_id = f.id
    JOIN units t ON t.measure = f.measure AND t.id <> f.id
    JOIN unit_sizes ts ON ts.unit_id = t.id
    ORDER BY f.id, t.id;

DROP TABLE unit_sizes;

-- Nutrient definitions, numbered in nutr_no as the USDA standard reference numbers them. The
-- group (factor) decides the energy sums: exactly one definition each of fat 1, protein 2 and
-- carbohydrate 3, so that saturated fat, sugars and fibre (group 9) add no second share. The
-- reference intakes are the daily values of a 2,000 kcal diet.
INSERT INTO nutrients (id, name, nutr_no, unit, decimals, intake_m, intake_f, factor,
                       coefficient, sort_order, level, default_yn)
VALUES
    (4, 'Energy', '208', 'kcal', 0, 2000, 2000, 0, 1, 1, 0, 1),
    (2, 'Total Fat', '204', 'g', 1, 65, 65, 1, 2, 2, 0, 1),
    (71, 'Saturated Fat', '606', 'g', 1, 20, 20, 9, 0, 3, 1, 1),
    (76, 'Monounsaturated Fat', '645', 'g', 1, 0, 0, 9, 0, 4, 1, 1),
    (77, 'Polyunsaturated Fat', '646', 'g', 1, 0, 0, 9, 0, 5, 1, 1),
    (69, 'Cholesterol', '601', 'mg', 0, 300, 300, 6, 0, 6, 0, 1),
    (25, 'Sodium', '307', 'mg', 0, 2400, 2400, 4, 0, 7, 0, 1),
    (24, 'Potassium', '306', 'mg', 0, 3500, 3500, 4, 0, 8, 0, 1),
    (3, 'Total Carbohydrate', '205', 'g', 1, 300, 300, 3, 0, 9, 0, 1),
    (19, 'Dietary Fiber', '291', 'g', 1, 25, 25, 9, 3, 10, 1, 1),
    (17, 'Sugars', '269', 'g', 1, 0, 0, 9, 0, 11, 1, 1),
    (1, 'Protein', '203', 'g', 1, 50, 50, 2, 0, 12, 0, 1),
    (30, 'Vitamin A', '318', 'IU', 0, 5000, 5000, 5, 0, 13, 0, 1),
    (39, 'Vitamin C', '401', 'mg', 1, 60, 60, 5, 0, 14, 0, 1),
    (20, 'Calcium', '301', 'mg', 0, 1000, 1000, 4, 0, 15, 0, 1),
    (21, 'Iron', '303', 'mg', 2, 18, 18, 4, 0, 16, 0, 1),
    (13, 'Water', '255', 'g', 1, 0, 0, 9, 0, 17, 0, 1),
    (5, 'Ash', '207', 'g', 2, 0, 0, 9, 0, 18, 0, 0),
    (22, 'Magnesium', '304', 'mg', 0, 400, 400, 4, 0, 19, 0, 0),
    (23, 'Phosphorus', '305', 'mg', 0, 1000, 1000, 4, 0, 20, 0, 0),
    (26, 'Zinc', '309', 'mg', 2, 15, 15, 4, 0, 21, 0, 0),
    (27, 'Copper', '312', 'mg', 3, 2, 2, 4, 0, 22, 0, 0),
    (28, 'Manganese', '315', 'mg', 3, 2, 2, 4, 0, 23, 0, 0),
    (29, 'Selenium', '317', 'µg', 1, 70, 70, 4, 0, 24, 0, 0),
    (31, 'Vitamin A, RAE', '320', 'µg', 0, 0, 0, 5, 0, 25, 1, 0),
    (32, 'Retinol', '319', 'µg', 0, 0, 0, 5, 0, 26, 1, 0),
    (33, 'Alpha Carotene', '322', 'µg', 0, 0, 0, 5, 0, 27, 1, 0),
    (34, 'Beta Carotene', '321', 'µg', 0, 0, 0, 5, 0, 28, 1, 0),
    (35, 'Beta Cryptoxanthin', '334', 'µg', 0, 0, 0, 5, 0, 29, 1, 0),
    (36, 'Lycopene', '337', 'µg', 0, 0, 0, 9, 0, 30, 0, 0),
    (37, 'Lutein + Zeaxanthin', '338', 'µg', 0, 0, 0, 9, 0, 31, 0, 0),
    (38, 'Vitamin E', '323', 'mg', 2, 20, 20, 5, 0, 32, 0, 0),
    (40, 'Thiamin', '404', 'mg', 3, 1.5, 1.5, 5, 0, 33, 0, 0),
    (41, 'Riboflavin', '405', 'mg', 3, 1.7, 1.7, 5, 0, 34, 0, 0),
    (42, 'Niacin', '406', 'mg', 3, 20, 20, 5, 0, 35, 0, 0),
    (43, 'Pantothenic Acid', '410', 'mg', 3, 10, 10, 5, 0, 36, 0, 0),
    (44, 'Vitamin B6', '415', 'mg', 3, 2, 2, 5, 0, 37, 0, 0),
    (45, 'Folate', '417', 'µg', 0, 400, 400, 5, 0, 38, 0, 0),
    (46, 'Folic Acid', '431', 'µg', 0, 0, 0, 5, 0, 39, 1, 0),
    (47, 'Food Folate', '432', 'µg', 0, 0, 0, 5, 0, 40, 1, 0),
    (48, 'Folate, DFE', '435', 'µg', 0, 0, 0, 5, 0, 41, 1, 0),
    (49, 'Choline', '421', 'mg', 1, 0, 0, 5, 0, 42, 0, 0),
    (50, 'Vitamin B12', '418', 'µg', 2, 6, 6, 5, 0, 43, 0, 0),
    (51, 'Vitamin K', '430', 'µg', 1, 80, 80, 5, 0, 44, 0, 0);
UPDATE nutrients SET system_yn = 1;
