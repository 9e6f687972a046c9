-- The stock history of a pantry item as a report: every movement of an ingredient's stock,
-- oldest first, with what happened in words. The pantry list filters it by the ingredient
-- ("IngredientID = n"), so its statement has neither WHERE nor ORDER BY.
CREATE VIEW template_cabinet_history AS
    SELECT h.id AS "ID", h.ing_id AS "IngredientID", COALESCE(i.name, '') AS "Ingredient",
           h.date_purchased AS "DatePurchased", COALESCE(h.qty, '') AS "Quantity",
           CASE WHEN val(h.qty) > 1 THEN COALESCE(u.plural, '') ELSE COALESCE(u.name, '') END
               AS "Unit",
           h.cost AS "Cost",
           CASE TRIM(COALESCE(h.status, ''))
               WHEN 'A' THEN 'Added' WHEN 'D' THEN 'Removed' WHEN 'R' THEN 'Restocked'
               WHEN 'M' THEN 'Used in a meal plan' WHEN 'P' THEN 'Bought' WHEN 'C' THEN 'Changed'
               ELSE COALESCE(h.status, '') END AS "Action"
    FROM cabinet_history h
    LEFT JOIN ingredients i ON i.id = h.ing_id
    LEFT JOIN units u ON u.id = h.unit_id;
INSERT INTO reports (id, name, description, filename, "sql", orderby, system_yn, "type",
                     category_type)
    VALUES (64, 'Stock History', 'Every stock movement of a pantry item',
            'twCabinetHistory.rpx', 'SELECT * FROM template_cabinet_history', 'DatePurchased, ID',
            1, 1, 1);
