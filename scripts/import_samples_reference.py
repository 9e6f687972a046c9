#!/usr/bin/env python3
"""A reading of recipe files independent of the program's import, and the table that compares
it with what pantrio-import-check stored.

    import_samples_reference.py read FORMAT FILE        what this reader finds, as JSON
    import_samples_reference.py table [-v] LIST         the table; LIST has lines
                                                        "format<TAB>file<TAB>tool json"

Each format is read as the programs that write it write it, not as the importer reads it, so
that the two can disagree. Standard library only.
"""

import difflib
import io
import json
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree
from collections import Counter

# ---------------------------------------------------------------------------------------------
# Quantities and units

_UNICODE_FRACTION = re.compile(r"(\d*)\s*([\u00bc-\u00be\u2150-\u215e])")


def quantity(text):
    """The number a quantity text stands for: "1 1/2" 1.5, "1-2" 1 (a range counts from its
    first number), "2.5" 2.5; None when the text holds no number."""
    if text is None:
        return None
    text = _UNICODE_FRACTION.sub(
        lambda m: str((int(m.group(1)) if m.group(1) else 0) + unicodedata.numeric(m.group(2))),
        str(text).strip())
    text = text.replace(",", ".")
    match = re.match(r"\s*(?:(\d+)\s+(\d+)\s*/\s*(\d+)|(\d+)\s*/\s*(\d+)|(\d+(?:\.\d+)?|\.\d+))",
                     text)
    if not match:
        return None
    whole, numerator, denominator, alone, below, decimal = match.groups()
    if decimal is not None:
        return float(decimal)
    if alone is not None:
        return int(alone) / int(below) if int(below) else None
    return int(whole) + (int(numerator) / int(denominator) if int(denominator) else 0)


# The Meal-Master unit codes; "t" and "T" differ only by case.
MEALMASTER_UNITS = {
    "x": "serving", "sm": "small", "md": "medium", "lg": "large", "cn": "can",
    "pk": "package", "pn": "pinch", "dr": "drop", "ds": "dash", "ct": "carton", "bn": "bunch",
    "sl": "slice", "ea": "each", "t": "teaspoon", "ts": "teaspoon", "T": "tablespoon",
    "tb": "tablespoon", "fl": "fluid ounce", "c": "cup", "pt": "pint", "qt": "quart",
    "ga": "gallon", "oz": "ounce", "lb": "pound", "ml": "millilitre", "cb": "millilitre",
    "cl": "centilitre", "dl": "decilitre", "l": "litre", "mg": "milligram", "cg": "centigram",
    "dg": "decigram", "g": "gram", "kg": "kilogram",
}

# Other spellings of the same units, in lower case without a final dot.
_UNIT_WORDS = {
    "teaspoon": ["tsp", "tsps", "teaspoon", "teaspoons", "tspn"],
    "tablespoon": ["tbs", "tbsp", "tbsps", "tbl", "tbls", "tablespoon", "tablespoons", "tblsp"],
    "fluid ounce": ["fl oz", "floz", "fl. oz", "fluid ounce", "fluid ounces"],
    "cup": ["cup", "cups"],
    "pint": ["pint", "pints"],
    "quart": ["quart", "quarts"],
    "gallon": ["gal", "gallon", "gallons"],
    "ounce": ["ounce", "ounces", "ozs"],
    "pound": ["lbs", "pound", "pounds"],
    "millilitre": ["cc", "millilitre", "millilitres", "milliliter", "milliliters"],
    "centilitre": ["centilitre", "centilitres", "centiliter", "centiliters"],
    "decilitre": ["decilitre", "decilitres", "deciliter", "deciliters"],
    "litre": ["liter", "liters", "litre", "litres"],
    "milligram": ["milligram", "milligrams"],
    "gram": ["gr", "gram", "grams", "gramme", "grammes"],
    "kilogram": ["kilo", "kilos", "kilogram", "kilograms"],
    "serving": ["serving", "servings", "per serving"],
    "small": ["small"], "medium": ["medium"], "large": ["large"],
    "can": ["can", "cans"], "package": ["pkg", "pkgs", "package", "packages"],
    "pinch": ["pinch", "pinches"], "drop": ["drop", "drops"], "dash": ["dash", "dashes"],
    "carton": ["carton", "cartons"], "bunch": ["bunch", "bunches"],
    "slice": ["slice", "slices"],
    # Now You're Cooking writes "whole" where other programs leave the unit out.
    "each": ["each", "whole"],
}
_CANONICAL = {word: unit for unit, words in _UNIT_WORDS.items() for word in words}


def unit(text, mealmaster=False):
    """The canonical name of a unit text, None for none."""
    if text is None:
        return None
    text = re.sub(r"\s+", " ", text.strip())
    if not text:
        return None
    if mealmaster and text in MEALMASTER_UNITS:
        return MEALMASTER_UNITS[text]
    word = text.lower().rstrip(".")
    if word in _CANONICAL:
        return _CANONICAL[word]
    if word in MEALMASTER_UNITS:
        return MEALMASTER_UNITS[word]
    return word


_TYPOGRAPHIC = str.maketrans("\u2018\u2019\u201c\u201d\u2013\u2014", "''\"\"--")


def normal(text):
    return re.sub(r"\s+", " ", (text or "").translate(_TYPOGRAPHIC).strip()).lower()


def _line(qty, unit_name, name, preparation=None):
    return {"type": 1, "qty": qty, "unit": unit_name, "name": name, "preparation": preparation}


def _header(text):
    return {"type": 3, "text": text}


def _mastercook_line(qty, unit_name, name, preparation):
    """MasterCook users write a section as "=== NAME ===" and a note to the line above as
    "= (or ...)", both in the ingredient column without an amount."""
    if qty is None and unit_name is None and name.startswith("="):
        if re.match(r"^==+[^=]+==+$", name):
            return _header(name)
        return {"type": 4, "text": name}
    return _line(qty, unit_name, name, preparation)


def _decode(data):
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8", "replace")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", "replace")


# ---------------------------------------------------------------------------------------------
# Meal-Master

_END_MARKS = ("MMMMM", "-----")
_SECTION = re.compile(r"^(?:MMMMM|-----)-*(?P<text>[^-].*?)-*\s*$")
_HEADER_FIELD = re.compile(r"^\s*(Title|Categories|Servings|Yield)\s*:\s*(.*)$", re.I)
_QUANTITY_FIELD = re.compile(
    r"^(?:\d+(?:\.\d+)?|\.\d+|\d+/\d+|\d+ \d+/\d+)(?:-(?:\d+(?:\.\d+)?|\d+/\d+|\d+ \d+/\d+))?$")
# Units some writers (Krecipes) put in the name column, the unit column left blank.
_NAME_COLUMN_UNITS = re.compile(
    r"^(c\.|cups?|tsp\.?|tbsp\.?|tbs\.?|teaspoons?|tablespoons?|oz\.|ounces?|lbs?\.|pounds?|"
    r"pkg\.|g\.|kg\.|ml\.|qt\.|pt\.)\s+(.*)$", re.I)


def _is_end(line):
    return line.rstrip() in _END_MARKS


def _starts_recipe(lines, index):
    """A header line ("MMMMM-----...", "----------...", a Krecipes "----- Exported by ...")
    with a "Title:" line within the next lines, blank lines allowed."""
    line = lines[index]
    if not (line.startswith("MMMMM") or line.startswith("-----")) or _is_end(line):
        return False
    following = [l for l in lines[index + 1:index + 4] if l.strip()]
    return bool(following) and re.match(r"^\s*Title\s*:", following[0]) is not None


def _section(line):
    if not (line.startswith("MMMMM") or line.startswith("-----")):
        return None
    match = _SECTION.match(line)
    if not match or not match.group("text").strip():
        return None
    return re.sub(r"\s+", " ", match.group("text").strip())


def _ingredient_part(part):
    """One column of an ingredient line: ("line", qty, unit, name), ("more", text) for a
    continuation, ("blank",) or None when it does not read as one."""
    part = part.rstrip()
    if not part.strip():
        return ("blank",)
    part = part.ljust(11)
    amount, gap, code, gap2, name = part[:7], part[7], part[8:10], part[10], part[11:]
    if gap.strip() or gap2.strip():
        return None
    amount, code, name = amount.strip(), code.strip(), name.strip()
    if amount and not _QUANTITY_FIELD.match(amount):
        return None
    if code and code not in MEALMASTER_UNITS and code.lower() not in MEALMASTER_UNITS:
        return None
    # A dash alone and a text framed by dashes ("-John Doe-") are lines of their own.
    if not amount and not code and (name == "-" or (len(name) > 1 and name[0] == name[-1] == "-")):
        return ("text", name)
    if not amount and not code and name.startswith("-"):
        return ("more", name[1:].strip())
    canonical = unit(code, mealmaster=True)
    if amount and not code:
        written = _NAME_COLUMN_UNITS.match(name)
        if written:
            canonical, name = unit(written.group(1)), written.group(2).strip()
    if not amount and not code and not name:
        return None
    return ("line", quantity(amount), canonical, name)


def _columns(line):
    """The parts of a line: two when a right column reads as an ingredient at column 42."""
    if len(line.rstrip()) > 41 and not line[39:41].strip():
        right = _ingredient_part(line[41:])
        if right is not None and right[0] != "blank":
            return [line[:41], line[41:]]
    return [line]


def _ingredient_block(paragraph, lines):
    """The lines a paragraph adds (left column, then right), or None when it is not a list
    of ingredients. Continuations extend the line before them in reading order."""
    left, right = [], []
    for line in paragraph:
        parts = _columns(line)
        for column, part in zip((left, right), parts):
            read = _ingredient_part(part)
            if read is None:
                return None
            if read[0] != "blank":
                column.append(read)
    added = []
    last = next((l for l in reversed(lines) if l["type"] == 1), None)
    for read in left + right:
        if read[0] == "text":
            added.append({"type": 4, "text": read[1]})
            continue
        if read[0] == "more":
            if last is None:
                return None
            last["name"] = (last["name"] + " " + read[1]).strip()
            continue
        last = _line(read[1], read[2], read[3])
        added.append(last)
    return added


def _split_name(line):
    """Name and preparation: the text before ";" and after it."""
    name, _, preparation = line["name"].partition(";")
    line["name"] = re.sub(r"\s+", " ", name.strip())
    line["preparation"] = preparation.strip() or None
    return line


def read_mealmaster(text):
    lines = [line.replace("\t", " ") for line in text.splitlines()]
    recipes = []
    index = 0
    while index < len(lines):
        if not _starts_recipe(lines, index):
            index += 1
            continue
        index += 1
        recipe = {"title": "", "servings": None, "lines": [], "steps": []}
        while not lines[index].strip():
            index += 1
        # The header fields, from "Title:" up to the first line that is none.
        while index < len(lines) and _HEADER_FIELD.match(lines[index]):
            key, value = _HEADER_FIELD.match(lines[index]).groups()
            if key.lower() == "title":
                recipe["title"] = value.strip()
            elif key.lower() in ("servings", "yield") and recipe["servings"] is None:
                recipe["servings"] = quantity(value)
            index += 1
        body = []
        while index < len(lines) and not _is_end(lines[index]) and \
                not _starts_recipe(lines, index):
            body.append(lines[index])
            index += 1
        _read_mealmaster_body(body, recipe)
        recipes.append(recipe)
    return recipes


def _read_mealmaster_body(body, recipe):
    # Paragraphs and section lines, in order.
    items, paragraph = [], []
    for line in body:
        section = _section(line)
        if section is not None or not line.strip():
            if paragraph:
                items.append(("paragraph", paragraph))
                paragraph = []
            if section is not None:
                items.append(("section", section))
            continue
        paragraph.append(line)
    if paragraph:
        items.append(("paragraph", paragraph))

    lines, sections, directions = recipe["lines"], [], None
    for kind, value in items:
        if directions is not None:
            directions.append(value if kind == "section" else " ".join(l.strip() for l in value))
            continue
        if kind == "section":
            sections.append(value)
            continue
        added = _ingredient_block(value, lines)
        if added is None:
            # Sections just before the directions head the directions, not a list.
            directions = sections + [" ".join(l.strip() for l in value)]
            sections = []
            continue
        lines.extend(_header(s) for s in sections)
        sections = []
        lines.extend(added)
    lines.extend(_header(s) for s in sections)
    recipe["lines"] = _with_alternatives([_split_name(l) if l["type"] == 1 else l for l in lines])
    recipe["steps"] = directions or []


def _with_alternatives(lines):
    """A line that ends in ", or" is the ingredient, then a text line "or" before the
    alternative on the next line."""
    result = []
    for line in lines:
        text = line.get("preparation") or line.get("name") or ""
        if line["type"] == 1 and re.search(r",\s*or$", text, re.I):
            if line.get("preparation"):
                line["preparation"] = re.sub(r",?\s*or$", "", line["preparation"]).strip() or None
            else:
                line["name"] = re.sub(r",\s*or$", "", line["name"], flags=re.I).strip()
            result += [line, {"type": 4, "text": "or"}]
        else:
            result.append(line)
    return result


# ---------------------------------------------------------------------------------------------
# MasterCook text (.mxp)

_MXP_START = re.compile(r"^\s*\*\s*Exported\s+from\s+MasterCook.*\*\s*$", re.I)


def read_mastercook_text(text):
    lines = [line.expandtabs(8).rstrip() for line in text.splitlines()]
    recipes = []
    index = 0
    while index < len(lines):
        if not _MXP_START.match(lines[index]):
            index += 1
            continue
        index += 1
        while index < len(lines) and not lines[index].strip():
            index += 1
        if index >= len(lines):
            break
        recipe = {"title": lines[index].strip(), "servings": None, "lines": [], "steps": []}
        recipes.append(recipe)
        index += 1
        # The fields, up to the dashed rule under the column names.
        while index < len(lines) and not lines[index].startswith("--------  ---"):
            if _MXP_START.match(lines[index]):
                break
            serving = re.match(r"^Serving Size\s*:\s*(\S+)", lines[index])
            if serving:
                recipe["servings"] = quantity(serving.group(1))
            index += 1
        if index >= len(lines) or _MXP_START.match(lines[index]):
            continue
        index += 1
        while index < len(lines) and lines[index].strip():
            line = lines[index]
            amount, measure, ingredient = line[:8].strip(), line[8:22].strip(), line[22:].strip()
            name, _, preparation = ingredient.partition(" -- ")
            recipe["lines"].append(_mastercook_line(quantity(amount), unit(measure),
                                                    name.strip(), preparation.strip() or None))
            index += 1
        # The directions, up to the end line or the next recipe.
        while index < len(lines) and not lines[index].strip().startswith("- - - -") and \
                not _MXP_START.match(lines[index]):
            if lines[index].strip() and not lines[index].startswith("Nutr. Assoc."):
                recipe["steps"].append(lines[index].strip())
            index += 1
    return recipes


# ---------------------------------------------------------------------------------------------
# MasterCook XML (.mx2)

def read_mastercook_xml(data):
    # The writers put "standalone" before "encoding", which the XML parser refuses: the
    # declaration goes, the text is decoded by the encoding it names.
    declared = re.match(rb"<\?xml[^>]*encoding=\"([^\"]+)\"[^>]*\?>", data)
    encoding = declared.group(1).decode("ascii") if declared else "utf-8"
    # Declared ISO-8859-1, written by Windows programs in their code page.
    if encoding.lower().replace("_", "-") in ("iso-8859-1", "latin-1", "latin1"):
        encoding = "cp1252"
    text = data.decode(encoding, "replace")
    text = re.sub(r"^\s*<\?xml[^>]*\?>", "", text)
    recipes = []
    for _, element in ElementTree.iterparse(io.StringIO(text), events=("end",)):
        if element.tag not in ("RcpE", "Recipe"):
            continue
        recipe = {"title": (element.get("name") or "").strip(), "servings": None,
                  "lines": [], "steps": []}
        serving = element.find("Serv")
        servings = element.get("servings") or (serving.get("qty") if serving is not None else None)
        recipe["servings"] = quantity(servings)
        for ingredient in element.iter("IngR"):
            name = (ingredient.get("name") or "").strip()
            if ingredient.get("code") == "S":
                recipe["lines"].append(_header(name))
                continue
            preparation = ingredient.findtext("IPrp")
            recipe["lines"].append(_mastercook_line(quantity(ingredient.get("qty")),
                                                    unit(ingredient.get("unit")), name,
                                                    (preparation or "").strip() or None))
        for step in element.iter("DirT"):
            if (step.text or "").strip():
                recipe["steps"].append(step.text.strip())
        recipes.append(recipe)
        element.clear()
    return recipes


# ---------------------------------------------------------------------------------------------
# Now You're Cooking: "@@@@@" starts a recipe; the title, the categories and the ingredient
# lines ("qty unit name -- preparation") are its first three paragraphs; the directions and
# "Field: value" lines follow, up to "** Exported from Now You're Cooking!".

def read_nowyourecooking(text):
    lines = [line.rstrip() for line in text.splitlines()]
    recipes = []
    index = 0
    while index < len(lines):
        if not lines[index].startswith("@@@@@"):
            index += 1
            continue
        index += 1
        paragraphs, paragraph = [], []
        while index < len(lines) and not lines[index].startswith("@@@@@") and \
                not lines[index].strip().startswith("** Exported from"):
            if lines[index].strip():
                paragraph.append(lines[index].strip())
            elif paragraph:
                paragraphs.append(paragraph)
                paragraph = []
            index += 1
        if paragraph:
            paragraphs.append(paragraph)
        if not paragraphs:
            continue
        recipe = {"title": " ".join(paragraphs[0]), "servings": None, "lines": [], "steps": []}
        for row in paragraphs[2] if len(paragraphs) > 2 else []:
            recipe["lines"].append(_free_line(row))
        for paragraph in paragraphs[3:]:
            text = " ".join(paragraph)
            field = re.match(r"^(Servings|Yield)\s*:\s*(.*)$", text, re.I)
            if field:
                if recipe["servings"] is None or field.group(1).lower() == "servings":
                    recipe["servings"] = quantity(field.group(2))
            elif not re.match(r"^(NYC |Contributor:|Preparation Time:)", text):
                recipe["steps"].append(text)
        recipes.append(recipe)
    return recipes


def _free_line(row):
    match = re.match(r"^((?:\d+\s+\d+/\d+|\d+/\d+|\d+(?:\.\d+)?)(?:-\S+)?)?\s*(.*)$", row)
    amount, rest = match.group(1), match.group(2)
    canonical = None
    if amount:
        first, _, remainder = rest.partition(" ")
        if remainder and unit(first) in _UNIT_WORDS:
            canonical, rest = unit(first), remainder
    name, _, preparation = rest.partition(" -- ")
    return _line(quantity(amount), canonical, name.strip(), preparation.strip() or None)


READERS = {
    "mealmaster": lambda data: read_mealmaster(_decode(data)),
    "mastercook-text": lambda data: read_mastercook_text(_decode(data)),
    "mastercook-xml": read_mastercook_xml,
    "nowyourecooking": lambda data: read_nowyourecooking(_decode(data)),
}


def read(format_name, path):
    with open(path, "rb") as file:
        return READERS[format_name](file.read())


# ---------------------------------------------------------------------------------------------
# The comparison

def _words(text):
    return re.findall(r"[a-z0-9]+", text)


def _names_equal(expected, stored):
    # A dash left at the end of a name whose comment the writer moved out does not count.
    # A footnote mark ("*") goes with the footnote the importer moved into the notes.
    expected, stored = normal(expected).rstrip(" -*"), normal(stored).rstrip(" -*")
    if expected == stored:
        return True
    # The same words in another order: a bracket or a preparation moved to the notes.
    if sorted(_words(expected)) == sorted(_words(stored)):
        return True
    # Plural-insensitive, word by word: a final "s" or "es" on either side.
    ours, theirs = expected.split(" "), stored.split(" ")
    return len(ours) == len(theirs) and all(
        a == b or a + "s" == b or a + "es" == b or b + "s" == a or b + "es" == a
        for a, b in zip(ours, theirs))


def _stored_names(line):
    """What a stored line's name may be compared with: its ingredient's name or one of its
    aliases (or, unlinked, its own text), alone or with the preparation or notes the importer
    split off it (from its end, or a size in brackets from its start)."""
    bases = [line.get("ingredient") or line.get("header") or line.get("notes") or ""]
    if line.get("ingredient"):
        bases += line.get("aliases") or []
    names = list(bases)
    for base in bases:
        for extra in (line.get("preparation"), line.get("notes")):
            if extra and (line.get("ingredient") or line.get("type") == 4):
                extra = extra.strip()
                names += [base + joint + extra for joint in (", ", " ", " - ", "; ")]
                names.append(extra + " " + base)
    return names


def _stored_units(line):
    return {unit(line.get(key)) for key in ("unit_name", "unit_abbr", "unit_plural")
            if line.get(key)}


def _stored_quantity(line):
    value = quantity(line.get("qty"))
    if value is None and line.get("qty_dec"):
        value = line["qty_dec"]
    return value


def _describe_expected(line):
    if line["type"] in (3, 4):
        return "%s %r" % ("header" if line["type"] == 3 else "text", line["text"])
    qty = "" if line["qty"] is None else "%g" % line["qty"]
    return "%s %s %r" % (qty or "-", line["unit"] or "-", line["name"])


def _describe_stored(line):
    if line.get("type") == 3:
        return "header %r" % line.get("header")
    if line.get("type") == 4:
        return "text %r" % (line.get("header") or line.get("notes"))
    units = "/".join(u for u in (line.get("unit_name"), line.get("unit_abbr")) if u) or "-"
    text = line.get("ingredient")
    shown = "%r" % text if text is not None else \
        "unlinked %r" % (line.get("header") or line.get("notes") or "")
    for extra in ("notes", "preparation"):
        if line.get(extra) and (text is not None or extra != "notes"):
            shown += " %s %r" % (extra, line[extra].strip())
    return "%s %s %s (type %s)" % (line.get("qty") or "-", units, shown, line.get("type"))


def compare_line(expected, stored):
    """The kinds in which a stored line differs from the file's line (empty when equal)."""
    # A line with neither a quantity nor a unit is kept as a text line holding its name.
    if expected["type"] == 1 and expected.get("qty") is None and expected.get("unit") is None \
            and stored.get("type") == 4:
        names = _stored_names(stored)
        return [] if any(_names_equal(expected["name"], n) for n in names) else ["name"]
    if expected["type"] in (3, 4) or stored.get("type") in (3, 4):
        if expected["type"] != stored.get("type"):
            return ["line type"]
        # "=== SAUCE ===" and "SAUCE" are the same section.
        text = normal(stored.get("header") or stored.get("notes")).strip("=- ")
        return [] if normal(expected["text"]).strip("=- ") == text else ["header text"]
    if stored.get("type") != 1:
        return ["line type"]
    kinds = []
    want, have = expected["qty"], _stored_quantity(stored)
    if (want is None) != (have is None) or \
            (want is not None and abs(want - have) > 1e-3 * max(1.0, abs(want))):
        kinds.append("quantity")
    units = _stored_units(stored)
    if expected["unit"] is None:
        if units:
            kinds.append("unit")
    elif expected["unit"] not in units and not (expected["unit"] == "each" and not units):
        kinds.append("unit")
    if not any(_names_equal(expected["name"], name) for name in _stored_names(stored)):
        kinds.append("name")
    return kinds


def _line_key(line):
    if line.get("type") in (3, 4):
        text = line.get("text") if "text" in line else line.get("header") or line.get("notes")
        return "#" + normal(text).strip("=- ")
    name = line.get("name") if "name" in line else line.get("ingredient") or line.get("notes")
    return normal(name).rstrip("s")


def compare_lines(expected, stored):
    """(equal, [(kind, detail)]) for one recipe's lines, aligned by name so that one missing
    line is reported once."""
    differences = []
    matcher = difflib.SequenceMatcher(None, [_line_key(l) for l in expected],
                                      [_line_key(l) for l in stored], autojunk=False)
    for tag, a1, a2, b1, b2 in matcher.get_opcodes():
        pairs = list(zip(range(a1, a2), range(b1, b2))) if tag in ("equal", "replace") else []
        for a, b in pairs:
            for kind in compare_line(expected[a], stored[b]):
                differences.append((kind, "line %d: file %s, stored %s" % (
                    a + 1, _describe_expected(expected[a]), _describe_stored(stored[b]))))
        for a in range(a1 + len(pairs), a2):
            differences.append(("line missing", "line %d: file %s, not stored" % (
                a + 1, _describe_expected(expected[a]))))
        for b in range(b1 + len(pairs), b2):
            differences.append(("extra line", "stored line %d %s, not in the file" % (
                b + 1, _describe_stored(stored[b]))))
    return not differences, differences


def _servings_equal(expected, recipe):
    stored = recipe.get("servings") or 0
    from_yield = quantity(recipe.get("yield"))
    if expected is None or expected == 0:
        return not stored
    return abs(stored - expected) < 1e-6 or (from_yield is not None and
                                             abs(from_yield - expected) < 1e-6)


def compare_file(expected, result):
    """The row of one file and its differences [(kind, detail)]."""
    stored = result.get("recipes", [])
    differences = []
    matcher = difflib.SequenceMatcher(None, [normal(r["title"]) for r in expected],
                                      [normal(r.get("title")) for r in stored], autojunk=False)
    pairs = []
    for tag, a1, a2, b1, b2 in matcher.get_opcodes():
        if tag in ("equal", "replace"):
            pairs += zip(range(a1, a2), range(b1, b2))
        taken = min(a2 - a1, b2 - b1) if tag == "replace" else 0
        for a in range(a1 + taken, a2) if tag in ("replace", "delete") else []:
            differences.append(("recipe missing", "recipe %r not stored" % expected[a]["title"]))
        for b in range(b1 + taken, b2) if tag in ("replace", "insert") else []:
            differences.append(("extra recipe", "stored recipe %r not in the file" %
                                stored[b].get("title")))
    titles = servings = lines = 0
    for a, b in pairs:
        want, have = expected[a], stored[b]
        label = "recipe %r" % want["title"]
        if normal(want["title"]) == normal(have.get("title")):
            titles += 1
        else:
            differences.append(("title", "%s: stored as %r" % (label, have.get("title"))))
        if _servings_equal(want["servings"], have):
            servings += 1
        else:
            differences.append(("servings", "%s: file %s, stored servings %s yield %r" % (
                label, want["servings"], have.get("servings"), have.get("yield"))))
        equal, line_differences = compare_lines(want["lines"], have.get("lines", []))
        lines += equal
        differences += [(kind, "%s: %s" % (label, detail)) for kind, detail in line_differences]
    ingredient_lines = [l for r in stored for l in r.get("lines", []) if l.get("type") == 1]
    matched = sum(1 for l in ingredient_lines if l.get("ingredient") is not None)
    row = {
        "recipes": len(expected), "kept": len(stored), "titles": titles, "servings": servings,
        "lines": lines, "matched": "%d/%d" % (matched, len(ingredient_lines)),
        "whole": len(stored) == len(expected) and titles == servings == lines == len(expected),
        "note": "" if result.get("result") else "import failed: %s" % (result.get("error") or
                                                                       result.get("result_code")),
    }
    return row, differences


def table(list_path, verbose):
    with open(list_path, encoding="utf-8") as listing:
        entries = [line.rstrip("\n").split("\t") for line in listing if line.strip()]
    header = ("file", "format", "recipes", "kept", "titles", "servings", "lines", "matched",
              "whole")
    rows, details, kinds = [], [], {}
    for format_name, path, result_path in entries:
        with open(result_path, encoding="utf-8") as result_file:
            result = json.load(result_file)
        row, differences = compare_file(read(format_name, path), result)
        name = "/".join(path.split("/")[-2:])
        rows.append((name, format_name, str(row["recipes"]), str(row["kept"]),
                     str(row["titles"]), str(row["servings"]), str(row["lines"]),
                     row["matched"], "yes" if row["whole"] else "no") + (row["note"],))
        details.append((name, differences))
        counter = kinds.setdefault(format_name, {"files": Counter(), "times": Counter()})
        counter["files"].update({kind for kind, _ in differences})
        counter["times"].update(kind for kind, _ in differences)
    widths = [max(len(header[i]), *(len(r[i]) for r in rows)) for i in range(len(header))]
    print(" | ".join(h.ljust(w) for h, w in zip(header, widths)))
    print("-+-".join("-" * w for w in widths))
    for row in rows:
        line = " | ".join(c.ljust(w) for c, w in zip(row, widths))
        print(line + ("  " + row[-1] if row[-1] else ""))
    print()
    print("whole: %d of %d files (recipes kept, titles, servings and lines all equal)" % (
        sum(1 for r in rows if r[8] == "yes"), len(rows)))
    if not verbose:
        return
    print()
    print("Mismatches, the first few of each file:")
    for name, differences in details:
        if not differences:
            continue
        print("  %s" % name)
        for kind, detail in differences[:6]:
            print("    %-14s %s" % (kind, detail))
        if len(differences) > 6:
            print("    ... %d more" % (len(differences) - 6))
    print()
    print("Kinds of mismatch per format (times seen, in how many files):")
    for format_name, counter in kinds.items():
        shown = ", ".join("%s %d (%d)" % (kind, times, counter["files"][kind])
                          for kind, times in counter["times"].most_common()) or "none"
        print("  %-16s %s" % (format_name, shown))


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "read" and arguments[1] in READERS:
        json.dump(read(arguments[1], arguments[2]), sys.stdout, indent=1, ensure_ascii=False)
        print()
        return 0
    if arguments and arguments[0] == "table":
        verbose = "-v" in arguments[1:]
        rest = [a for a in arguments[1:] if a != "-v"]
        if len(rest) == 1:
            table(rest[0], verbose)
            return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
