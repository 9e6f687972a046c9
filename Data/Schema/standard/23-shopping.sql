-- The print sections of suppliers and shopping lists: the template section filled for each
-- and the print view whose rows fill it (none for a section that is only text). A shopping
-- list prints its heading and, for each supplier, the supplier's heading and aisles header.
INSERT INTO template_views (id, section, "view") VALUES
    (1, 'SupplierContactDetails', 'template_suppliers'),
    (2, 'SupplierIngredientsHeader', ''),
    (3, 'SupplierIngredientDetails', 'template_supplier_ingredients'),
    (4, 'SupplierAislesHeader', ''),
    (5, 'SupplierAisleDetails', 'template_supplier_aisles'),
    (6, 'ShoppingListDetails', 'template_shopping');
