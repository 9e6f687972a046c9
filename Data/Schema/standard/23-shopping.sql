-- The print sections of shopping lists: the list's heading, and for each supplier its
-- heading and the header of its aisles (a section of text only).
INSERT INTO template_views (id, section, "view") VALUES
    (1, 'SupplierContactDetails', 'template_suppliers'),
    (4, 'SupplierAislesHeader', ''),
    (6, 'ShoppingListDetails', 'template_shopping');
