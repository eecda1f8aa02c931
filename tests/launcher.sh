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

exit $status
