-- The list reports of the meal planner's catalogue lists: each list prints its catalogue.
INSERT INTO reports (id, name, description, filename, "sql", system_yn, "type", category_type)
    VALUES
    (8, 'Courses', 'Every course of a meal', 'rptCourses.xml',
     'SELECT name FROM search_courses ORDER BY name', 1, 1, 0),
    (9, 'Cuisines', 'Every cuisine with the cuisine it belongs to', 'rptCuisines.xml',
     'SELECT name, parent_name FROM search_cuisines ORDER BY name', 1, 1, 0),
    (10, 'Equipment / Resources', 'Every piece of kitchen equipment and resource', 'rptEquipment.xml',
     'SELECT name FROM search_equipment ORDER BY name', 1, 1, 0),
    (12, 'Meal Types', 'Every meal type and whether it is a default', 'rptMealTypes.xml',
     'SELECT name, CASE WHEN default_yn <> 0 THEN ''Yes'' ELSE ''No'' END AS is_default FROM search_mealtypes ORDER BY name', 1, 1, 0),
    (14, 'Preparation Methods', 'Every preparation method with its time in minutes', 'rptPreparations.xml',
     'SELECT name, prep_time FROM search_preparation ORDER BY name', 1, 1, 0);
