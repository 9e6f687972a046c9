-- The print views of shopping lists: the list's heading and the supplier headings fill
-- template sections (named in template_views); the lines of a list come in one of three
-- layouts, each read with the list's id bound to shopping_id. Column names of the heading
-- views are the bookmarks they fill.

CREATE VIEW template_shopping AS
    SELECT s.id AS "ShoppingListID", s.name AS "Name", c.name AS "Category", s.notes AS "Notes"
    FROM shopping s
    LEFT JOIN categories c ON c.id = s.category_id;

CREATE VIEW template_suppliers AS
    SELECT s.id AS "SupplierID", COALESCE(s.name, '(unknown supplier)') AS "Name",
           s.address1 AS "Number", s.address2 AS "Street", s.address3 AS "City",
           s.postcode AS "PostCode", s.country AS "Country", s.contact AS "Contact",
           s.telephone AS "Telephone", s.fax AS "Fax", s.email AS "EMail", s.site AS "WebSite"
    FROM suppliers s;

-- A supplier's price list, and the aisles of its shop in the order they are walked.
CREATE VIEW template_supplier_ingredients AS
    SELECT si.supp_id AS "SupplierID", i.name AS "Ingredient", d.name AS "Aisle",
           si.cost AS "Cost",
           TRIM(COALESCE(si.qty, '') || ' ' ||
                COALESCE(CASE WHEN si.qty_dec > 1 THEN u.plural ELSE u.abbr END, '')) AS "Quantity"
    FROM suppliers_ingredients si
    LEFT JOIN ingredients i ON i.id = si.ing_id
    LEFT JOIN departments d ON d.id = si.department_id
    LEFT JOIN units u ON u.id = si.unit_id;

CREATE VIEW template_supplier_aisles AS
    SELECT sd.supp_id AS "SupplierID", d.name AS "Aisle", sd.counter AS "AisleOrder"
    FROM suppliers_departments sd
    LEFT JOIN departments d ON d.id = sd.department_id;

-- Per line: the supplier that sells the ingredient cheapest (not deleted), with its cost and
-- the aisle it shelves the ingredient in.
CREATE VIEW shopping_lines_cheapest_supplier AS
    SELECT l.id AS line_id,
           (SELECT si.supp_id FROM suppliers_ingredients si
                JOIN suppliers p ON p.id = si.supp_id AND p.deleted_yn = 0
            WHERE si.ing_id = l.ing_id ORDER BY si.cost, si.id LIMIT 1) AS supp_id
    FROM shopping_ingredients l;

-- One row per line with the supplier, aisle and cost chosen by a layout (chosen_*).
CREATE VIEW shopping_lines_chosen AS
    SELECT l.id AS line_id, l.shopping_id AS shopping_id, l.ing_id AS ing_id, l.qty AS qty,
           l.qty_dec AS qty_dec, l.unit_id AS unit_id, l.coupon AS coupon,
           l.supp_id AS own_supp_id, l.department_id AS own_aisle_id, l.cost AS own_cost,
           c.supp_id AS cheap_supp_id,
           (SELECT si.department_id FROM suppliers_ingredients si
            WHERE si.supp_id = c.supp_id AND si.ing_id = l.ing_id ORDER BY si.cost, si.id
            LIMIT 1) AS cheap_aisle_id,
           (SELECT si.cost FROM suppliers_ingredients si
            WHERE si.supp_id = c.supp_id AND si.ing_id = l.ing_id ORDER BY si.cost, si.id
            LIMIT 1) AS cheap_cost
    FROM shopping_ingredients l
    JOIN shopping_lines_cheapest_supplier c ON c.line_id = l.id;

-- The columns every layout gives, from the supplier, aisle and cost it chose.
CREATE VIEW template_shopping_lines AS
    SELECT l.shopping_id AS shopping_id, l.ing_id AS id, l.line_id AS line_id,
           l.own_supp_id AS supplier_id, p.name AS supplier_name,
           l.own_aisle_id AS aisle_id, d.name AS aisle_name,
           COALESCE((SELECT sd.counter FROM suppliers_departments sd
                     WHERE sd.supp_id = l.own_supp_id AND sd.department_id = l.own_aisle_id
                     LIMIT 1), 0) AS aisle_order,
           COALESCE(i.perish_yn, 0) AS perish_yn,
           COALESCE(NULLIF(i.purchase_as, ''), i.name) AS purchase_as, l.coupon AS coupon,
           TRIM(COALESCE(l.qty, '') || ' ' ||
                COALESCE(CASE WHEN l.qty_dec > 1 THEN u.plural ELSE u.abbr END, '')) AS capacity,
           l.own_cost AS cost, l.own_cost * l.qty_dec AS total
    FROM shopping_lines_chosen l
    LEFT JOIN suppliers p ON p.id = l.own_supp_id
    LEFT JOIN departments d ON d.id = l.own_aisle_id
    LEFT JOIN ingredients i ON i.id = l.ing_id
    LEFT JOIN units u ON u.id = l.unit_id;

-- Each line at the cheapest supplier of its ingredient, where one sells it.
CREATE VIEW template_shopping_lines_cheapest AS
    SELECT l.shopping_id AS shopping_id, l.ing_id AS id, l.line_id AS line_id,
           COALESCE(l.cheap_supp_id, l.own_supp_id) AS supplier_id, p.name AS supplier_name,
           COALESCE(l.cheap_aisle_id, l.own_aisle_id, i.department_id) AS aisle_id,
           d.name AS aisle_name,
           COALESCE((SELECT sd.counter FROM suppliers_departments sd
                     WHERE sd.supp_id = COALESCE(l.cheap_supp_id, l.own_supp_id)
                       AND sd.department_id = COALESCE(l.cheap_aisle_id, l.own_aisle_id,
                                                        i.department_id)
                     LIMIT 1), 0) AS aisle_order,
           COALESCE(i.perish_yn, 0) AS perish_yn,
           COALESCE(NULLIF(i.purchase_as, ''), i.name) AS purchase_as, l.coupon AS coupon,
           TRIM(COALESCE(l.qty, '') || ' ' ||
                COALESCE(CASE WHEN l.qty_dec > 1 THEN u.plural ELSE u.abbr END, '')) AS capacity,
           COALESCE(l.cheap_cost, l.own_cost) AS cost,
           COALESCE(l.cheap_cost, l.own_cost) * l.qty_dec AS total
    FROM shopping_lines_chosen l
    LEFT JOIN ingredients i ON i.id = l.ing_id
    LEFT JOIN suppliers p ON p.id = COALESCE(l.cheap_supp_id, l.own_supp_id)
    LEFT JOIN departments d ON d.id = COALESCE(l.cheap_aisle_id, l.own_aisle_id, i.department_id)
    LEFT JOIN units u ON u.id = l.unit_id;

-- Each line at its own supplier; a line without one at the cheapest supplier.
CREATE VIEW template_shopping_lines_grouped AS
    SELECT l.shopping_id AS shopping_id, l.ing_id AS id, l.line_id AS line_id,
           CASE WHEN l.own_supp_id > 0 THEN l.own_supp_id ELSE l.cheap_supp_id END AS supplier_id,
           p.name AS supplier_name,
           CASE WHEN l.own_supp_id > 0 THEN l.own_aisle_id
                ELSE COALESCE(l.cheap_aisle_id, l.own_aisle_id) END AS aisle_id,
           d.name AS aisle_name,
           COALESCE((SELECT sd.counter FROM suppliers_departments sd
                     WHERE sd.supp_id = p.id AND sd.department_id = d.id LIMIT 1), 0)
               AS aisle_order,
           COALESCE(i.perish_yn, 0) AS perish_yn,
           COALESCE(NULLIF(i.purchase_as, ''), i.name) AS purchase_as, l.coupon AS coupon,
           TRIM(COALESCE(l.qty, '') || ' ' ||
                COALESCE(CASE WHEN l.qty_dec > 1 THEN u.plural ELSE u.abbr END, '')) AS capacity,
           CASE WHEN l.own_supp_id > 0 THEN l.own_cost ELSE COALESCE(l.cheap_cost, l.own_cost)
               END AS cost,
           CASE WHEN l.own_supp_id > 0 THEN l.own_cost ELSE COALESCE(l.cheap_cost, l.own_cost)
               END * l.qty_dec AS total
    FROM shopping_lines_chosen l
    LEFT JOIN ingredients i ON i.id = l.ing_id
    LEFT JOIN suppliers p ON p.id = CASE WHEN l.own_supp_id > 0 THEN l.own_supp_id
                                         ELSE l.cheap_supp_id END
    LEFT JOIN departments d ON d.id = CASE WHEN l.own_supp_id > 0 THEN l.own_aisle_id
                                           ELSE COALESCE(l.cheap_aisle_id, l.own_aisle_id) END
    LEFT JOIN units u ON u.id = l.unit_id;
