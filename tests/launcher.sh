#!/usr/bin/env bash
# The desktop program as a user meets it: its exit statuses and messages. The argument is the build folder.
build=$1
scratch=$(mktemp -d)
trap 'kill $server 2>/dev/null; rm -rf "$scratch"' EXIT
status=0

# check STATUS TEXT SCRIPT OPTION...: the program, given the script on its input, ends with STATUS and prints TEXT.
check() {
    local output actual
    output=$(printf '%b' "$3" | "$build/ironbloom" "${@:4}" 2>&1)
    actual=$?
    [[ $actual == "$1" && $output == *"$2"* ]] && return
    echo "With '${*:4}' and '$3': wanted status $1 and \"$2\", got $actual and:"$'\n'"$output"
    status=1
}

check 0 "--data-dir" "" --help
check 2 "Usage:" "" --frobnicate
check 2 "A size is such as" "" --size 0x640
check 2 "A server is" "" --server host:99999
check 2 "cannot read" "" --script "$scratch/absent.journey"
check 2 "new or veteran" "player wizard" --script -
SDL_VIDEODRIVER=x11 DISPLAY='' check 1 "needs a display" "" --data-dir "$scratch/data"

check 1 "-:3: FAILED: expect #nothing" "patience 0.1\n# a comment\nexpect #nothing" --script -
check 1 "did not expect later" "wait 1 later" --script -

# The data folder and the sandbox outlast a restart, and a failure after one is still a failure.
check 0 "passed" 'write-file a "kept"\nwait 4\nrestart\nrestart\nexpect-file a "kept"\nsent version' --script -
check 1 "-:2: FAILED" "restart\nexpect-file a" --script -

"$build/ironbloom-sandbox" >"$scratch/sandbox" &
server=$!
for _ in {1..300}; do
    address=$(grep -o '127.0.0.1:[0-9]*' "$scratch/sandbox") && break
    sleep 0.1
done
check 0 "passed" "expect #startButton" --script - --server "$address"
check 1 "needs the sandbox" "drop" --script - --server "$address"

# A game asked to end (as by `kill`, or by closing its window) ends within two seconds, even while something holds a
# connection to its sandbox open without asking anything.
listening_ports() {
    local inodes
    inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n' | sort -u)
    local port
    for port in $(awk -v inodes="$inodes" 'BEGIN { split(inodes, list, "\n"); for (i in list) own[list[i]] = 1 }
        $4 == "0A" && ($10 in own) { split($2, address, ":"); print address[2] }' "/proc/$1/net/tcp"); do
        echo $((16#$port))
    done
}
SDL_VIDEODRIVER=offscreen "$build/ironbloom" --data-dir "$scratch/ended" >"$scratch/ended.log" 2>&1 &
game=$!
for _ in {1..300}; do
    mapfile -t ports < <(listening_ports $game)
    ((${#ports[@]} >= 2)) && break
    sleep 0.1
done
descriptor=3
for port in "${ports[@]}"; do
    eval "exec $descriptor<>/dev/tcp/127.0.0.1/$port"
    ((descriptor++))
done
sleep 0.5
start=$(date +%s%N)
kill -TERM $game
for _ in {1..200}; do
    kill -0 $game 2>/dev/null || break
    sleep 0.05
done
wait $game
ended=$?
took=$((($(date +%s%N) - start) / 1000000))
for ((open = 3; open < descriptor; open++)); do eval "exec $open>&-"; done
if ((${#ports[@]} < 2 || ended != 0 || took > 2000)); then
    echo "Asked to end, the game listening on ${ports[*]} ended with status $ended after $took ms:"
    cat "$scratch/ended.log"
    status=1
fi

exit $status
