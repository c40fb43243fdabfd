#!/usr/bin/env bash
# graph_lint over the shipped graphs, and over copies with one planted fault each: each
# fault must fail the lint with one line naming the file, the JSON path and the fault.
#   graph_lint.sh GRAPH_LINT SOURCE_DIR CASE
set -euo pipefail
lint=$1 src=$2 case=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dir="$tmp/Graphs"
cp -r "$src/Data/Graphs" "$dir"

fail() { echo "FAIL: $*"; exit 1; }

# Applies one python statement to graph file $1 of the copy (g is its document, root its root).
edit() {
  python3 - "$dir/$1.json" "$2" <<'PY'
import json, sys
path, stmt = sys.argv[1], sys.argv[2]
g = json.load(open(path))
root = g["root"]
exec(stmt)
json.dump(g, open(path, "w"), indent=2)
PY
}

# Wants exit 1 and exactly one problem line, holding "<file> <path>: " and the message.
expect_one() {
  set +e
  "$lint" "$dir" >"$tmp/out.txt" 2>&1
  rc=$?
  set -e
  cat "$tmp/out.txt"
  [ $rc -eq 1 ] || fail "exit $rc, wanted 1"
  lines=$(grep -c "" "$tmp/out.txt" || true)
  [ "$lines" -eq 1 ] || fail "$lines problem lines, wanted 1"
  grep -qF -- "$dir/$1 $2: $3" "$tmp/out.txt" || fail "no line says '$dir/$1 $2: $3'"
}

case $case in
  shipped)
    "$lint" "$src/Data/Graphs" ;;
  unknown_task)
    edit AnimalWalk 'root["children"][0]["children"][1]["task"] = "AnimalSetCanWalk"'
    expect_one AnimalWalk.json /root/children/0/children/1/task "unknown task 'AnimalSetCanWalk'" ;;
  unknown_variable)
    edit AnimalWater 'root["children"][1]["children"][0]["inputs"]["animalWaterAnimation"]["var"] = "fish"'
    expect_one AnimalWater.json /root/children/1/children/0/inputs/animalWaterAnimation/var "unknown variable 'fish'" ;;
  mistyped_variable)
    edit AnimalWalk 'g["variables"].append({"name": "pause", "type": "int"}); root["children"][0]["children"][3]["inputs"]["seconds"] = {"var": "pause"}'
    expect_one AnimalWalk.json /root/children/0/children/3/inputs/seconds/var "variable 'pause' is int, but wait input 'seconds' takes float" ;;
  input_names_no_variable)
    edit AnimalWalk 'root["children"][0]["children"][0]["inputs"]["animalWalkAnimation"] = "sheep"'
    expect_one AnimalWalk.json /root/children/0/children/0/inputs/animalWalkAnimation "AnimalStateCheck input 'animalWalkAnimation' names no variable" ;;
  subgraph_cycle)
    edit CustomerTableTalk 'root["children"].append({"type": "subgraph", "graph": "CustomerTableTalk"})'
    # The talk graph fails, and so does the customer graph that uses it: one line each.
    set +e; "$lint" "$dir" >"$tmp/out.txt" 2>&1; rc=$?; set -e
    cat "$tmp/out.txt"
    [ $rc -eq 1 ] || fail "exit $rc, wanted 1"
    grep -qF -- "$dir/CustomerTableTalk.json /root/children/10/graph: sub-graph cycle: CustomerTableTalk -> CustomerTableTalk" "$tmp/out.txt" || fail "no cycle line"
    grep -qF -- "$dir/Customer.json /root/children/7/children/2/graph: graph 'CustomerTableTalk' did not load" "$tmp/out.txt" || fail "no line for the user of the graph" ;;
  unreachable_branch)
    edit AnimalWalk 'root["children"].insert(1, {"type": "succeeder", "child": {"type": "wait", "inputs": {"seconds": 1}}})'
    expect_one AnimalWalk.json /root/children/2 "unreachable branch: the child before it never fails" ;;
  object_input_literal|object_input_number)
    if [ "$case" = object_input_literal ]; then value='"workManager"'; else value=5; fi
    edit WorkBoard "root['children'][0]['child']['children'][1]['inputs']['workManager'] = $value"
    expect_one WorkBoard.json /root/children/0/child/children/1/inputs/workManager "WorkManagerAddWorkToEmployee input 'workManager' names no variable" ;;
  started_employee_missing)
    rm "$dir/Employee.json"
    expect_one Employee.json "" "graph 'Employee' is started by Templates/Character/Employee.json but is missing" ;;
  started_customer_missing)
    rm "$dir/Customer.json"
    expect_one Customer.json "" "graph 'Customer' is started by Templates/Character/Customer.json but is missing" ;;
  fifo|dev_zero)
    rm "$dir/WorkBoard.json"
    if [ "$case" = fifo ]; then mkfifo "$dir/WorkBoard.json"; else ln -s /dev/zero "$dir/WorkBoard.json"; fi
    set +e; timeout 60 "$lint" "$dir" >"$tmp/out.txt" 2>&1; rc=$?; set -e
    cat "$tmp/out.txt"
    [ $rc -eq 1 ] || fail "exit $rc, wanted 1"
    grep -qF -- "$dir/WorkBoard.json : the graph file cannot be read (not a regular file)" "$tmp/out.txt" || fail "no line for the file"
    grep -qF -- "$dir/WorkBoard.json : graph 'WorkBoard' is started by Scenes/MainScene.json but is missing" "$tmp/out.txt" ||
      fail "no line for the scene that starts it" ;;
  *) fail "unknown case $case" ;;
esac
echo "ok: $case"
