-- The groups of the shipped reports in the report list; the favourites are listed under
-- "Favorites", the list's first group.
UPDATE reports SET header = 'Favorites', favorite_yn = 1 WHERE id IN (1, 27);
UPDATE reports SET header = 'Catalogues' WHERE id IN (8, 9, 10, 12, 14, 17, 28, 44);
UPDATE reports SET header = 'Meal Plans' WHERE id IN (18, 19);
UPDATE reports SET header = 'Recipes' WHERE id IN (23, 82);
UPDATE reports SET header = 'Pantry' WHERE id IN (3, 64);
