#!/usr/bin/env bash
# The import end to end: the exported cooking, farm and furniture sheets into a copy of Data/,
# then catalogue_check over what it wrote.   sheet_import.sh SHEET_IMPORT CATALOGUE_CHECK SOURCE_DIR
set -euo pipefail
import=$1 check=$2 src=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -r "$src/Data" "$tmp/Data"
ln -s "$src/Assets" "$tmp/Assets"
"$import" import "$tmp/Data" "$src/tests/Scripts/Tessarets/GoogleSheetData/sheets" | tee "$tmp/import.txt"
grep -q "^wrote Assets/Food/Dishes.json$" "$tmp/import.txt" || fail "the changed price was not written"
grep -A 12 '"name": "Pancake"' "$tmp/Data/Assets/Food/Dishes.json" | grep -q '"basePrice": 24' || fail "Pancake's price is not the sheet's"
for f in Farm/Farm.json Furniture/Furniture.json; do
  grep -q "^wrote Assets/$f$" "$tmp/import.txt" || fail "the changed $f was not written"
done
python3 - "$tmp/Data/Assets" <<'PY' || fail "the farm and furniture rows were not imported"
import json, sys
def fields(rel, name):
    return next(a["fields"] for a in json.load(open(sys.argv[1] + "/" + rel))["assets"] if a["name"] == name)
assert fields("Farm/Farm.json", "807_Animal_Hen")["price"] == 160
assert fields("Furniture/Furniture.json", "101_Table_Round")["price"] == 125
assert len(fields("Farm/Farm.json", "806_Plant_Coffee")["furnitureSpriteList"]) == 8
PY
"$check" "$tmp/Data" || fail "catalogue_check refuses what the import wrote"

# A second import of the same sheets changes nothing.
"$import" import "$tmp/Data" "$src/tests/Scripts/Tessarets/GoogleSheetData/sheets" >"$tmp/again.txt"
! grep -q "^wrote " "$tmp/again.txt" || { cat "$tmp/again.txt"; fail "a repeated import rewrote files"; }

# Every sheet fetched in one run from a loopback server that publishes the fixtures, then imported
# into a fresh copy: the same files as the import of the exports.
cat >"$tmp/serve.py" <<'PY'
import csv, http.server, io, json, os, sys, urllib.parse
folder = sys.argv[1]
class Sheets(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        q = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        name = q.get("sheet", [""])[0]
        path = os.path.join(folder, name)
        if q.get("tqx") != ["out:json"] or "/" in name or not name:
            return self.send_error(400)
        if os.path.exists(path + ".json"):
            body = open(path + ".json", "rb").read()
        elif os.path.exists(path + ".csv"):
            rows = list(csv.reader(io.StringIO(open(path + ".csv", encoding="utf-8-sig").read())))
            table = {"cols": [{"label": h} for h in rows[0]],
                     "rows": [{"c": [{"v": v} if v else None for v in r]} for r in rows[1:]]}
            body = ("/*O_o*/\nsetResponse(" + json.dumps({"table": table}) + ");").encode()
        else:
            return self.send_error(404)
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Sheets)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
python3 "$tmp/serve.py" "$src/tests/Scripts/Tessarets/GoogleSheetData/sheets" >"$tmp/port" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$tmp"' EXIT
deadline=$((SECONDS + 120))  # a loaded machine may be slow to start it; the wait ends on the port
until [ -s "$tmp/port" ]; do
  kill -0 $server 2>/dev/null || fail "the sheet server ended before it listened"
  [ "$SECONDS" -lt "$deadline" ] || fail "the sheet server did not say its port"
  sleep 0.1
done
port=$(cat "$tmp/port")
cp -r "$src/Data" "$tmp/Data2"
python3 - "$tmp/Data2/Assets/GoogleSheetData/GoogleSheetSaveData.json" "$port" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
for member, book in (("googleSheetPath", "cooking"), ("googleSheetPlantPath", "farm"), ("googleSheetFurniturePath", "furniture")):
    doc["fields"][member] = "http://127.0.0.1:%s/%s/gviz/tq?tqx=out:json" % (sys.argv[2], book)
open(sys.argv[1], "w").write(json.dumps(doc, indent=2) + "\n")
PY
"$import" fetch-all "$tmp/Data2" "$tmp/fetched" >"$tmp/fetch.txt" || { cat "$tmp/fetch.txt"; fail "fetching every sheet failed"; }
grep -q "^TableData: " "$tmp/fetch.txt" || fail "the furniture sheets were not fetched"
"$import" import "$tmp/Data2" "$tmp/fetched" >"$tmp/import2.txt" || { cat "$tmp/import2.txt"; fail "the fetched sheets do not import"; }
for f in Food/Dishes.json Farm/Farm.json Furniture/Furniture.json; do
  cmp -s "$tmp/Data/Assets/$f" "$tmp/Data2/Assets/$f" || fail "fetched and exported sheets import differently ($f)"
done
# A spreadsheet without an address is reported, not guessed.
set +e
"$import" fetch-all "$tmp/Data" "$tmp/none" >"$tmp/noaddr.txt" 2>&1; [ $? -eq 1 ] || fail "fetching without addresses did not fail"
set -e
grep -q "gives no address" "$tmp/noaddr.txt" || fail "a missing address is not reported"

# Bad command lines and unreadable exports are refused without writing.
set +e
"$import" import "$tmp/Data" >/dev/null 2>&1; [ $? -eq 2 ] || fail "a short command line is not refused"
mkdir "$tmp/empty"
"$import" import "$tmp/Data" "$tmp/empty" >/dev/null 2>&1; [ $? -eq 1 ] || fail "missing exports are not refused"
set -e
echo "ok"
