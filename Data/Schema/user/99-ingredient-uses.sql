-- Where an ingredient is used, as the ingredient's questions read it: on recipe lines, on
-- shopping list lines and at suppliers. The ingredient's id is the column "ingredients.id";
-- a capacity is the quantity with the unit's plural above 1 and its abbreviation otherwise.

CREATE VIEW search_recipe_ingredients AS
    SELECT recipes.id AS recipe_id, recipes.name AS recipe_name, recipes_items.qty AS qty,
           TRIM(COALESCE(recipes_items.qty, '') || ' ' ||
                COALESCE(CASE WHEN recipes_items.qty_dec > 1 THEN units.plural
                              ELSE units.abbr END, '')) AS capacity,
           recipes.deleted_yn AS deleted_yn, recipes_items.ing_id AS "ingredients.id"
    FROM recipes_items
    JOIN recipes ON recipes.id = recipes_items.recipe_id
    LEFT JOIN units ON units.id = recipes_items.unit_id
    WHERE recipes_items."type" = 1;

CREATE VIEW search_shopping_ingredients AS
    SELECT shopping.id AS shopping_id, shopping.name AS shop_name,
           suppliers.name AS supplier_name, departments.name AS aisle_name,
           shopping_ingredients.cost AS cost,
           TRIM(COALESCE(shopping_ingredients.qty, '') || ' ' ||
                COALESCE(CASE WHEN shopping_ingredients.qty_dec > 1 THEN units.plural
                              ELSE units.abbr END, '')) AS capacity,
           shopping.deleted_yn AS deleted_yn, shopping_ingredients.ing_id AS "ingredients.id"
    FROM shopping_ingredients
    JOIN shopping ON shopping.id = shopping_ingredients.shopping_id
    LEFT JOIN suppliers ON suppliers.id = shopping_ingredients.supp_id
    LEFT JOIN departments ON departments.id = shopping_ingredients.department_id
    LEFT JOIN units ON units.id = shopping_ingredients.unit_id;

CREATE VIEW search_supplier_ingredients AS
    SELECT suppliers_ingredients.ing_id AS id, suppliers.id AS supplier_id,
           suppliers.name AS supplier_name, suppliers_ingredients.cost AS cost,
           suppliers_ingredients.qty AS qty,
           TRIM(COALESCE(suppliers_ingredients.qty, '') || ' ' ||
                COALESCE(CASE WHEN suppliers_ingredients.qty_dec > 1 THEN units.plural
                              ELSE units.abbr END, '')) AS capacity,
           departments.name AS aisle_name, suppliers.deleted_yn AS deleted_yn,
           suppliers_ingredients.ing_id AS "ingredients.id",
           suppliers_ingredients.ing_id AS ing_id, suppliers_ingredients.unit_id AS unit_id,
           suppliers_ingredients.department_id AS department_id,
           ingredients.name AS ingredient_name
    FROM suppliers_ingredients
    JOIN suppliers ON suppliers.id = suppliers_ingredients.supp_id
    LEFT JOIN ingredients ON ingredients.id = suppliers_ingredients.ing_id
    LEFT JOIN departments ON departments.id = suppliers_ingredients.department_id
    LEFT JOIN units ON units.id = suppliers_ingredients.unit_id;
