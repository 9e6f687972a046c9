-- The list reports of the storage locations, the suppliers and the coupons. Their statements
-- have neither WHERE nor ORDER BY: the supplier list puts its own statement in for the
-- distributors or the manufacturers, and the coupon list narrows the coupons to one supplier
-- ("SupplierID = n").
CREATE VIEW template_coupons AS
    SELECT c.id AS "ID", c.supp_id AS "SupplierID", COALESCE(s.name, '') AS "Supplier",
           COALESCE(c.name, '') AS "Code", c.date_expires AS "Expires",
           COALESCE(c.notes, '') AS "Notes"
    FROM suppliers_coupons c LEFT JOIN suppliers s ON s.id = c.supp_id;
INSERT INTO reports (id, name, description, filename, "sql", orderby, system_yn, "type",
                     category_type)
    VALUES
    (3, 'Storage Locations', 'Every place where pantry items are kept', 'rptLocations.xml',
     'SELECT * FROM search_locations', 'name', 1, 1, 1),
    (17, 'Coupons', 'The coupons with their supplier and the day they expire', 'rptCoupons.xml',
     'SELECT * FROM template_coupons', 'Code', 1, 1, 0),
    (44, 'Suppliers', 'The suppliers with their telephone, e-mail and contact',
     'rptSuppliers.xml', 'SELECT * FROM search_suppliers', 'Name', 1, 1, 0);
