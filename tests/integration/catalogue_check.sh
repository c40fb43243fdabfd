#!/usr/bin/env bash
# catalogue_check over the shipped Data/ and over damaged copies of it: each damage must fail
# the check with exactly one line naming it.
#   catalogue_check.sh CATALOGUE_CHECK SOURCE_DIR CASE
set -euo pipefail
check=$1 src=$2 case=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# A copy of Data/ beside the real art.
copy() {
  cp -r "$src/Data" "$tmp/Data"
  ln -s "$src/Assets" "$tmp/Assets"
}

# Runs the check on the damaged copy and wants exit 1 with one problem line holding $1.
expect_one() {
  set +e
  "$check" "$tmp/Data" >"$tmp/out.txt" 2>&1
  rc=$?
  set -e
  cat "$tmp/out.txt"
  [ $rc -eq 1 ] || fail "exit $rc, wanted 1"
  lines=$(grep -vc "^catalogue_check: " "$tmp/out.txt" || true)
  [ "$lines" -eq 1 ] || fail "$lines problem lines, wanted 1"
  grep -qF -- "$1" "$tmp/out.txt" || fail "no line mentions $1"
}


# Applies one python statement to the quest asset's fields of the copy (f; quests(tier) is a tier's list).
quest_edit() {
  python3 - "$tmp/Data/Assets/Quest/QuestData.json" "$1" <<'PY'
import json, sys
path, stmt = sys.argv[1], sys.argv[2]
doc = json.load(open(path))
f = doc["assets"][0]["fields"]
quests = lambda tier: next(e["value"] for e in f["initQuestList"] if e["key"] == tier)
exec(stmt)
open(path, "w").write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
PY
}

# Applies one python statement to a furniture template of the copy (doc).
template_edit() {
  python3 - "$tmp/Data/Templates/Furniture/$1.json" "$2" <<'PY'
import json, sys
path, stmt = sys.argv[1], sys.argv[2]
doc = json.load(open(path))
exec(stmt)
open(path, "w").write(json.dumps(doc, indent=2) + "\n")
PY
}

# As copy, with the employee art copied too (so it can be damaged) and the rest linked.
copy_with_outfits() {
  cp -r "$src/Data" "$tmp/Data"
  mkdir "$tmp/Assets"
  for entry in "$src/Assets"/*; do
    [ "$(basename "$entry")" = Employee ] || ln -s "$entry" "$tmp/Assets/$(basename "$entry")"
  done
  cp -r "$src/Assets/Employee" "$tmp/Assets/Employee"
}

case "$case" in
  outfit_library_garbage)
    copy_with_outfits
    printf 'not a library' >"$tmp/Assets/Employee/Body_0.json"
    expect_one "Body_0: frame library 'Employee/Body_0.json' does not load"
    ;;
  outfit_library_empty)
    copy_with_outfits
    echo '{}' >"$tmp/Assets/Employee/Body_0.json"
    expect_one "Body_0: frame library 'Employee/Body_0.json' holds no frames"
    ;;
  outfit_frame_deleted)
    copy_with_outfits
    rm "$tmp/Assets/Employee/Body_0/Idle_0.svg"
    expect_one "Body_0: frame Body/Idle_0 of 'Employee/Body_0.json' has no readable picture"
    ;;
  look_out_of_range)
    copy
    sed -i '0,/"bodyIndex": 1/s//"bodyIndex": 9999/' "$tmp/Data/Assets/EmployeeData/MainEmployeeTeam.json"
    expect_one "initEmployeeList[0] (Mika) wears a look the outfit catalogue does not have"
    ;;
  template_components_not_a_list)
    copy
    template_edit Door 'doc["components"] = doc["components"][0]'
    expect_one "Templates/Furniture/Door.json: Scene data"
    ;;
  template_unknown_component)
    copy
    template_edit Door 'doc["components"].append({"type": "NoSuchComponent", "fields": {}})'
    expect_one "Templates/Furniture/Door.json:"
    ;;
  plate_below_table_top)
    copy
    python3 - "$tmp/Data/Assets/Furniture/Furniture.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
table = next(a for a in doc["assets"] if a["name"] == "101_Table_Round")
table["fields"]["FoodPositions"][1][1] = 0.1  # down between the legs
open(sys.argv[1], "w").write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
PY
    expect_one "101_Table_Round: FoodPositions[1] is not on the top of its picture"
    ;;
  template_bad_footprint)
    copy
    sed -i 's/"furnitureSize": "X1Y1"/"furnitureSize": "X99Y99"/' "$tmp/Data/Templates/Furniture/DishDeliver.json"
    expect_one "Templates/Furniture/DishDeliver.json:"
    ;;
  shipped)
    "$check" "$src/Data" || fail "the shipped data does not pass"
    ;;
  dangling_reference)
    copy
    sed -i 's/"baseIngredientData": "Wheat"/"baseIngredientData": "Wheet"/' "$tmp/Data/Assets/Food/ProcessedIngredients.json"
    expect_one "names 'Wheet', but no asset has that name"
    ;;
  duplicate_name)
    copy
    echo '{"type": "FoodSubGroupDataSO", "name": "Dessert", "fields": {}}' >"$tmp/Data/Assets/Food/Extra.json"
    expect_one "asset name 'Dessert' is already used"
    ;;
  missing_term)
    copy
    sed -i '/"Menu\/Pizza"/d' "$tmp/Data/Localization/Food/ru.json"
    expect_one 'term "Menu/Pizza" is missing in "ru"'
    ;;
  too_few_looks)
    copy
    sed -i 's/"Station\/Stove_2.svg"//; s/"Station\/Stove_1.svg",/"Station\/Stove_1.svg"/' "$tmp/Data/Assets/Station/Counters.json"
    expect_one "201_Cooking_Stove: has 2 looks"
    ;;
  renumbered_dish)
    copy
    sed -i 's/"menuID": 2,/"menuID": 99,/' "$tmp/Data/Assets/Food/Dishes.json"
    expect_one "Pancake: menuID is 99, but saves know it as 2"
    ;;
  quest_duplicate_id)
    copy
    quest_edit 'quests("VeryEasy")[1]["questID"] = 101'
    expect_one "quest 101: questID is already used in tier VeryEasy"
    ;;
  quest_tier_stages)
    copy
    quest_edit 'f["questTierStage"].pop()'
    expect_one "questTierStage has 7 entries, wanted 8"
    ;;
  quest_tier_money)
    copy
    quest_edit 'f["initMoneyRewardList"] = [e for e in f["initMoneyRewardList"] if e["key"] != "Hard"]'
    expect_one "initMoneyRewardList has no money for tier Hard"
    ;;
  quest_serve_no_dish)
    copy
    quest_edit 'next(q for q in quests("Easy") if q["questType"] == "ServeMenu").pop("menuData")'
    expect_one "the ServeMenu quest names no dish"
    ;;
  quest_harvest_no_ingredient)
    copy
    quest_edit 'next(q for q in quests("Normal") if q["questType"] == "Harvest").pop("ingredientData")'
    expect_one "the Harvest quest names no ingredient"
    ;;
  quest_animal_no_ingredient)
    copy
    quest_edit 'next(q for q in quests("Hard") if q["questType"] == "AnimalCollector").pop("ingredientData")'
    expect_one "the AnimalCollector quest names no ingredient"
    ;;
  achievement_without_reference)
    copy
    sed -i 's/"furnitureBaseSo": "151_Fridge"/"furnitureBaseSo": null/' "$tmp/Data/Assets/Achievement/Achievements.json"
    expect_one "Achievement_PeekInFridge: furnitureBaseSo is empty"
    ;;
  more_palettes_than_pictures)
    copy
    python3 - "$tmp/Data/Assets/Furniture/Furniture.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
table = next(a for a in doc["assets"] if a["name"] == "101_Table_Round")
table["fields"]["colorPaletteList"].append({"colors": ["#ffffff", "#000000"]})
open(sys.argv[1], "w").write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
PY
    expect_one "101_Table_Round: has more colour palettes (4) than pictures (3)"
    ;;
  building_group_unknown_category)
    copy
    python3 - "$tmp/Data/Scenes/UIScene.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
def walk(o):
    for c in o.get("components", []):
        groups = c.get("fields", {}).get("furnitureTypeGroupList") if c.get("type") == "UIBuilding" else None
        if groups: groups[0]["subGroup"].append("Sofa")
    for child in o.get("children", []): walk(child)
for root in doc["objects"]: walk(root)
open(sys.argv[1], "w").write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
PY
    expect_one "group 0 lists \"Sofa\", which is no furniture category"
    ;;
  swatch_without_colour)
    copy
    sed -i 's/"Cloth0_E6C14A_Mustard"/"Cloth0_Mustard"/g' "$tmp/Data/Assets/EmployeeData/Colours.json"
    expect_one "offers Cloth0_Mustard, whose name carries no colour"
    ;;
  skins_short_of_swatches)
    copy
    python3 - "$tmp/Data/Assets/EmployeeData/EmployeeAppearance.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
doc["fields"]["bodyColorCodeList"].pop()
open(sys.argv[1], "w").write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
PY
    expect_one "bodyColorCodeList has 6 codes; the dress-up app places 6 skin swatches"
    ;;
  new_game_part_for_nothing)
    copy
    sed -i '/"unlockPartDataList"/,/\]/{/"Hair_6",/d}' "$tmp/Data/Assets/NewGame/SetNewGame.json"
    expect_one "Hair_6 is locked at a new game and sold for nothing"
    ;;
  building_group_without_template)
    copy
    # The catalogue's own check names the empty entry too: both lines must be there.
    sed -i 's|"Furniture/Window"||' "$tmp/Data/Assets/Furniture/FurnitureManageSo.json"
    set +e
    "$check" "$tmp/Data" >"$tmp/out.txt" 2>&1
    rc=$?
    set -e
    cat "$tmp/out.txt"
    [ $rc -eq 1 ] || fail "exit $rc, wanted 1"
    grep -qF "group 1 lists Window, which has no template in the catalogue" "$tmp/out.txt" || fail "the doors' tab was not named"
    ;;
  farm_ingredient_without_producer)
    copy
    python3 - "$tmp/Data/Assets/Food/MenuCollection.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
for a in doc["assets"]:
    if a["type"] == "IngredientManageSO":
        a["fields"]["ingredientToFurniture"] = [e for e in a["fields"]["ingredientToFurniture"] if e["key"] != "Egg"]
open(sys.argv[1], "w").write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
PY
    expect_one 'does not give "Egg" its producer "807_Animal_Hen"'
    ;;
  salaries_short_of_team_cap)
    copy
    python3 - "$tmp/Data/Assets/EmployeeData/EmployeePayment.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
pay = next(a for a in doc["assets"] if a["type"] == "EmployeePayment")
pay["fields"]["salaryPriceList"] = pay["fields"]["salaryPriceList"][:29]
open(sys.argv[1], "w").write(json.dumps(doc, indent=2) + "\n")
PY
    expect_one "salaryPriceList has 29 salaries, fewer than the working-team cap limitActiveEmployee 30"
    ;;
  *)
    fail "unknown case $case"
    ;;
esac
echo "ok: $case"
