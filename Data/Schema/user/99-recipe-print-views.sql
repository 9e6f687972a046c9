-- The print views of recipes and cookbooks: each fills one template section (named in
-- template_views), once per row of its key. Column names are the bookmarks they fill; a
-- column ending in "Quantity" is printed from "_quantity" and "_unitid" in the user's units.
-- A recipe stored with no servings serves one, as the recipe and its nutrition label read it.

CREATE VIEW template_recipes AS
    SELECT r.id AS "RecipeID", r.name AS "Name", c.name AS "Category", k.name AS "Cuisine",
           co.name AS "Course", m.name AS "MealType", COALESCE(NULLIF(r.serves, 0), 1) AS "Serves",
           r.yield AS "Yield",
           r.prep_time AS "PreparationTime", r.cook_time AS "CookingTime", r.source AS "Source",
           r.contrib_by AS "ContributedBy", r.aka AS "AlsoKnownAs", r.occasion AS "Occasion",
           r.accompaniments AS "Accompaniments", r.comments AS "Comments", r.notes AS "Notes"
    FROM recipes r
    LEFT JOIN categories c ON c.id = r.category_id
    LEFT JOIN cuisine k ON k.id = r.cuisine_id
    LEFT JOIN courses co ON co.id = r.course_id
    LEFT JOIN meal_types m ON m.id = r.mealtype_id;

-- Ingredient lines name their ingredient, sub-recipe lines their recipe, header and text lines
-- show their own text.
CREATE VIEW template_recipe_items AS
    SELECT l.id AS "ID", l.recipe_id AS "RecipeID", l.counter AS "ItemOrder",
           l."type" AS "ItemType", COALESCE(NULLIF(l.qty, ''), l.qty_dec) AS "_quantity",
           l.unit_id AS "_unitid", '' AS "Quantity",
           COALESCE(i.name, s.name, l.header, '') AS "Ingredient", p.name AS "Preparation",
           l.notes AS "Notes"
    FROM recipes_items l
    LEFT JOIN ingredients i ON i.id = l.ing_id AND l."type" = 1
    LEFT JOIN recipes s ON s.id = l.rcp_id AND l."type" = 2
    LEFT JOIN preparation p ON p.id = l.prep_id;

CREATE VIEW template_recipe_procedures AS
    SELECT s.id AS "ID", s.recipe_id AS "RecipeID", s.counter AS "ProcedureOrder",
           s."type" AS "StepType", s."text" AS "Text"
    FROM recipes_procedures s;

CREATE VIEW template_recipe_techniques AS
    SELECT u.id AS "ID", u.recipe_id AS "RecipeID", u.counter AS "TechniqueOrder",
           u.technique_id AS "TechniqueID", t.name AS "Technique", u.notes AS "Notes"
    FROM recipes_techniques u LEFT JOIN techniques t ON t.id = u.technique_id;

CREATE VIEW template_recipe_equipment AS
    SELECT u.id AS "ID", u.recipe_id AS "RecipeID", u.counter AS "ResourceOrder",
           e.name AS "Equipment", u.notes AS "Notes"
    FROM recipes_equipment u LEFT JOIN equipment e ON e.id = u.equipment_id;

CREATE VIEW template_cookbooks AS
    SELECT id AS "CookbookID", name AS "Name", author AS "Author", publisher AS "Publisher",
           publish_date AS "DatePublished", isbn AS "ISBN", source AS "Source",
           web_site AS "WebSite", notes AS "Notes", author AS "CookbookAuthor",
           favorite_yn AS "CookbookIsFavorite", name AS "CookbookName",
           publisher AS "CookbookPublisher", deleted_yn AS "CookbookIsDeleted"
    FROM cookbooks;

CREATE VIEW template_cookbook_chapters AS
    SELECT id AS "ChapterID", cookbook_id AS "CookbookID", name AS "Name", level AS "Level"
    FROM cookbooks_chapters;

CREATE VIEW template_cookbook_items AS
    SELECT id AS "ID", chapter_id AS "ChapterID", "type" AS "ItemType", header AS "Text"
    FROM cookbooks_items;

-- The cookbook list's report; the list prints its favourites or the others with its own filter.
INSERT INTO reports (id, name, description, filename, "sql", system_yn, "type", category_type)
    VALUES (28, 'Cookbooks', 'Every cookbook with its author and publisher', 'rptCookbooks.xml',
            'SELECT CookbookName, CookbookAuthor, CookbookPublisher FROM template_cookbooks WHERE CookbookIsDeleted = 0 ORDER BY CookbookName',
            1, 1, 0);
