#!/usr/bin/env bash
# Tries to break the game, with journeys that it makes up from the written ones. See "Ordeals" in docs/journeys.md.
set -euo pipefail

usage="Usage: tests/ordeal.sh BUILD_FOLDER ORDEAL [SEED]

  hostile   ROUNDS (3) runs of MUTANTS (300) mutants for each reply and push that the journeys hear
  monkey    ROUNDS (100) runs of GESTURES (1000) gestures: from the login, from within a journey, or on spoiled records
  damage    each table of the pack and each local file that the journeys leave: empty, cut off and garbage
  wreck     all tables at once, and all local files at once, damaged in those ways
  desktop   a planted asset folder, a full disk, a read-only data folder and a second start on one data folder

The capitals are environment variables, and so is IRONBLOOM_JOBS."
(($# >= 2)) || { echo "$usage" >&2 && exit 2; }

root=$(realpath "$(dirname "$0")/..")
build=$(realpath "$1")
ordeal=$2
seed=${3:-1}
work=$build/ordeals/$ordeal
survey=$build/ordeals/survey
damages=(empty cut garbage)
longest_run=600

export SDL_VIDEODRIVER=offscreen
export LSAN_OPTIONS="suppressions='$root/tests/leaks.supp':print_suppressions=0"
# Undefined behaviour does not end a run, so that one run shows all that it meets.
export ASAN_OPTIONS=handle_abort=1:hard_rss_limit_mb=3000:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1

# The lines of standard input, in an order that depends only on the seed.
shuffled() {
    sort | awk -v seed="$seed" 'BEGIN { srand(seed) } { printf "%.9f %s\n", rand(), $0 }' | sort -n | cut -d' ' -f2-
}

journeys() {
    find "$root/tests/journeys" -name '*.journey' -not -path '*/ordeals/*' -printf '%P\n' | sed 's/\.journey$//' | shuffled
}

# plan FOLDER LINE...: a run is a folder with a journey in it, and perhaps a pack and a data folder of its own.
plan() {
    mkdir -p "$1"
    printf '%s\n' "seed $((seed * 100000 + ++planned))" "${@:2}" >"$1/run.journey"
}
planned=0

attempt() { echo "attempt \"$root/tests/journeys/$1.journey\""; }

play() {
    local command=("$build/ironbloom" --script "$1/run.journey" --verbose)
    [[ -d $1/pack ]] && command+=(--assets "$1/pack")
    [[ -d $1/data ]] && cp -r "$1/data" "$1/used" && command+=(--data-dir "$1/used")
    timeout --signal ABRT --kill-after 30 "$longest_run" "${command[@]}" &>"$1/log" &&
        ! grep -aq ': runtime error: ' "$1/log" && return
    echo "FAILED: ${command[*]}"
    grep -aE ': FAILED|: runtime error: |ERROR: |Assertion' "$1/log" | cut -c1-200
    return 1
}

play_all() {
    export -f play
    export build longest_run
    printf '%s\0' "$1"/*/ | xargs -0 -n1 -P "${IRONBLOOM_JOBS:-$(nproc)}" bash -c 'play "${0%/}"'
}

# Plays each journey that is newer than its last survey, to learn which messages it hears and which files it leaves.
take_survey() {
    rm -rf "$survey.new"
    for journey in "$@"; do
        [[ $survey/${journey/\//.}/log -nt $root/tests/journeys/$journey.journey ]] && continue
        rm -rf "${survey:?}/${journey/\//.}"
        plan "$survey.new/${journey/\//.}" "$(attempt "$journey")"
        mkdir "$survey.new/${journey/\//.}/data"
    done
    planned=0
    [[ -d $survey.new ]] || return 0
    play_all "$survey.new"
    mkdir -p "$survey"
    mv "$survey.new"/* "$survey"
}

plan_hostile() {
    take_survey $(journeys)
    # Downloads are left out: their digests keep mutants from the game, and "damage" spoils the files themselves.
    for journey in $(journeys); do
        grep -a '^Heard ' "$survey/${journey/\//.}/log" | grep -vE ' config_|\.json$' |
            awk -v journey="$journey" 'seen[$2]++ < 6 {print $2, seen[$2] - 1, journey}'
    done | shuffled | awk -v rounds="${ROUNDS:-3}" '
        { places[$1, count[$1]++] = $0 }
        END { for (name in count) for (i = 0; i < rounds; ++i) print i, places[name, i % count[name]] }' | sort >"$work/victims"
    while read -r round name spared journey; do
        plan "$work/$round-$name" "hostile $name ${MUTANTS:-300} after $spared" "$(attempt "$journey")" "monkey 20"
    done <"$work/victims"
}

plan_monkey() {
    local starts=($(journeys)) records=(authorization role_operate.php worldChatRecord) gestures=${GESTURES:-1000}
    for ((round = 0; round < ${ROUNDS:-100}; ++round)); do
        local steps=()
        case $((round % 4)) in
            0) steps=(login "monkey $gestures") ;;
            1)  # Twenty logins, each with another spoiled record for the screens to show.
                steps=(login "hostile ${records[round % 3]} 1")
                for _ in {1..20}; do steps+=(drop "attempt \"$root/tests/journeys/ordeals/enter.steps\"" "monkey $((gestures / 20))"); done
                ;;
            *) steps=("$(attempt "${starts[round % ${#starts[@]}]}") $((5 + round % 23))" "monkey $gestures") ;;
        esac
        plan "$work/$round" "player veteran" "${steps[@]}"
    done
}

# damage HOW FILE...
damage() {
    for file in "${@:2}"; do
        case $1 in
            empty) ;;
            cut) head -c $(($(stat -Lc %s "$file") / 2)) "$file" ;;
            garbage) gzip -n <"$file" ;;
        esac >"$file.damaged"
        mv "$file.damaged" "$file"
    done
}

# plan_damage NAME pack|data ORIGINAL_FOLDER JOURNEY [player PLAYER LANGUAGE] FILE...: the journey is played after
# the alert that names damaged tables, if one comes, is put away.
plan_damage() {
    local header=("player veteran")
    [[ $5 == player ]] && header=("player $6" "language $7") && set -- "${@:1:4}" "${@:8}"
    for how in "${damages[@]}"; do
        local run=$work/$1-$how
        plan "$run" "${header[@]}" "allow-missing *" "patience 60" "expect #startButton" \
            "attempt \"$root/tests/journeys/ordeals/told.steps\"" "patience 5" "$(attempt "$4")" "monkey ${GESTURES:-60}"
        if [[ $2 == pack ]]; then cp -rs "$3" "$run/pack"; else cp -r "$3" "$run/data"; fi
        [[ $2 == pack ]] && ln -sfn . "$run/pack/BigResource"
        (cd "$run/$2" && damage "$how" "${@:5}")
    done
}

tables() { (cd "$build/pack" && ls ./*.plist ./*.txt ./*.ini ./*.fnt ./*.json ./*.atlas | cut -c3-); }
# local_files FOLDER: the downloaded tables are read like those of the pack, but the list of what was downloaded is the
# update's own.
local_files() {
    find "$1" -type f -not -name '*.png' \( -not -path '*/SLGResource/*' -o -name FileName.plist \) -printf '%P\n'
}

# reader TABLE: the journey, player and language that read a table which only some screens or languages read.
reader() {
    case $1 in
        Resources_position.plist) echo base/resource-field player veteran en ;;
        MapBtnPosition.plist | smallMapPic.plist) echo battle/story-maps player veteran en ;;
        gameOver.* | battleNumbers.fnt) echo battle/story-first-level player veteran en ;;
        newbieGuideFirst.json) echo battle/prologue player new en ;;
        config_geneCopy.plist) echo commander/gene-sweep player veteran en ;;
        mapData.ini) echo world/map player veteran en ;;
        CountryLanguage.plist) echo shell/settings player veteran en ;;
        Chinas_Ui.plist) echo base/upgrade player veteran zh ;;
        ChinasT_Ui.plist) echo base/upgrade player veteran zh-TW ;;
        Deutsch_Ui.plist) echo base/upgrade player veteran de ;;
        Russian_Ui.plist) echo base/upgrade player veteran ru ;;
    esac
}

plan_damage_each() {
    take_survey $(journeys)
    local all=($(journeys)) index=0
    # The skeletons are all read alike, so one stands for them.
    for table in $(tables | grep -vE '0[0-9]\.(json|atlas)$'); do
        local read_by=($(reader "$table"))
        ((${#read_by[@]})) || read_by=("${all[index++ % ${#all[@]}]}")
        plan_damage "$table" pack "$build/pack" "${read_by[@]}" "$table"
    done
    for journey in "${all[@]}"; do
        for file in $(local_files "$survey/${journey/\//.}/used"); do
            [[ -d $work/${file//\//.}-empty ]] && continue
            plan_damage "${file//\//.}" data "$survey/${journey/\//.}/used" "$journey" "$file"
        done
    done
}

plan_wreck() {
    # Together they leave every kind of local file; the last one's credentials go with its key.
    local journeys=(world/bookmarks world/formations social/contacts net/accounts) files=$work.files
    survey=$work.survey
    rm -rf "$survey" "$files"
    take_survey "${journeys[@]}"
    for journey in "${journeys[@]}"; do cp -r "$survey/${journey/\//.}/used/." "$files"; done
    plan_damage tables pack "$build/pack" base/upgrade $(tables)
    plan_damage files data "$files" world/bookmarks $(local_files "$files")
}

report() {
    echo "$(find "$work" -name log | wc -l) runs with seed $seed; their journeys and logs are in $work"
    cat "$work"/*/log | grep -aE '^(Mutants of|The monkey made)' | awk '
        /^Mutants/ { names[$3]; open += $4; closed += $7 }
        /^The/ { gestures += $4 }
        END { printf "%d mutants of %d messages to open screens, %d after closing; %d gestures\n", open, length(names), closed, gestures }'
    if [[ $ordeal == damage || $ordeal == wreck ]]; then
        local started=($(grep -la 'told.steps:[0-9]*: ' "$work"/*/log)) told=0
        ((${#started[@]})) && told=$( (grep -La 'told.steps:[0-9]*: the attempt ends' "${started[@]}" || true) | wc -l)
        echo "${#started[@]} started; $told of these named damaged tables to the player"
    fi
    [[ $ordeal == monkey ]] || return 0
    cat "$work"/*/log | grep -a '^The monkey made' | cut -d: -f2 | tr ' ' '\n' | sort -u >"$work/reached"
    echo "The monkey reached $(grep -c . "$work/reached") classes of layer, but not:" $(
        grep -rhoP 'class \K\w+(?= final : public (Layer|Popup|\w*Screen)\b)' "$root/Classes" | sort -u | comm -23 - "$work/reached")
}

# --- The desktop around the game: what the player's machine can do to it. Each case asserts its outcome. ---

desktop_failures=0

# desktop_play NAME STATUS TEXT COMMAND...: the command, given the run's journey, ends with STATUS and prints TEXT.
desktop_play() {
    local run=$work/$1 actual=0
    mkdir -p "$run"
    timeout --signal ABRT --kill-after 30 "$longest_run" "${@:4}" &>"$run/log" </dev/null || actual=$?
    if [[ $actual == "$2" ]] && grep -aqF -- "$3" "$run/log" && ! grep -aq ': runtime error: ' "$run/log"; then return; fi
    echo "FAILED: $1: wanted status $2 and \"$3\", got $actual: ${*:4}"
    grep -aE 'FAILED|runtime error|ERROR|already|Cannot' "$run/log" | head -5 | cut -c1-200
    desktop_failures=$((desktop_failures + 1))
}

# The game reads its own pack only, whatever folder it is started from.
desktop_planted() {
    local run=$work/planted
    plan "$run" "player veteran" "login" "expect #hud"
    mkdir -p "$run/cwd/BigResource"
    for table in $(tables); do echo garbage >"$run/cwd/BigResource/$table"; done
    (cd "$run/cwd" && desktop_play planted 0 passed "$build/ironbloom" --script "$run/run.journey" --verbose)
    if grep -aqE "$run/cwd|^Ignoring " "$run/log"; then
        echo "FAILED: planted: the game read the working folder's files:" && grep -aE "$run/cwd|^Ignoring " "$run/log" | head -3
        desktop_failures=$((desktop_failures + 1))
    fi
}

# A data folder on a full disk: the player is told once, plays on, and what was set stays set.
desktop_full() {
    local run=$work/full
    plan "$run" "player veteran" "patience 30" "expect #unsavedFiles" "tap #confirm" "login" \
        "expect-setting serverID \"1\"" "expect-not #unsavedFiles"
    mkdir -p "$run/data"
    desktop_play full 0 passed unshare -rm bash -c '
        mount -t tmpfs -o size=16k tmpfs "$1" && head -c 16k /dev/zero >"$1/filler" 2>/dev/null
        exec "${@:2}"' _ "$run/data" "$build/ironbloom" --script "$run/run.journey" --data-dir "$run/data"
}

# A read-only data folder: said in the window, and the game still starts.
desktop_read_only() {
    local run=$work/read-only
    plan "$run" "player veteran" "patience 30" "expect #unsavedFiles" "tap #confirm" "login"
    mkdir -p "$run/data"
    desktop_play read-only 0 passed unshare -rm bash -c '
        mount --bind -o ro "$1" "$1" && exec "${@:2}"' _ "$run/data" \
        "$build/ironbloom" --script "$run/run.journey" --data-dir "$run/data"
    grep -aqF "Cannot write to the data folder" "$run/log" ||
        { echo "FAILED: read-only: the terminal was not told" && desktop_failures=$((desktop_failures + 1)); }
}

# A second start on a data folder in use says so and leaves, touching nothing; once the first ends, it may start.
# The folder is compared while a bare lock holds it, as a running game goes on writing its own files meanwhile.
desktop_second_start() {
    local run=$work/second first holder listing
    plan "$run" "player veteran" "login" "wait 1 days"
    mkdir -p "$run/second" "$run/third"
    printf 'expect #startButton\n' >"$run/second.journey"
    "$build/ironbloom" --script "$run/run.journey" --data-dir "$run/data" &>"$run/first.log" &
    first=$!
    for _ in {1..300}; do [[ -f $run/data/UserDefault.json ]] && break; sleep 0.1; done
    work=$run desktop_play second 1 "already running on the data folder" \
        "$build/ironbloom" --script "$run/second.journey" --data-dir "$run/data"
    kill "$first" && wait "$first" || true

    exec {holder}<"$run/data"
    flock --nonblock "$holder"
    listing=$(find "$run/data" -printf '%p %s %m %T@\n' | sort)
    work=$run desktop_play second-held 1 "already running on the data folder" \
        "$build/ironbloom" --script "$run/second.journey" --data-dir "$run/data"
    if [[ $listing != "$(find "$run/data" -printf '%p %s %m %T@\n' | sort)" ]]; then
        echo "FAILED: second: the second start changed the data folder" && desktop_failures=$((desktop_failures + 1))
    fi
    exec {holder}<&-
    work=$run desktop_play third 0 passed "$build/ironbloom" --script "$run/second.journey" --data-dir "$run/data"
}

plan_desktop() {
    desktop_planted
    desktop_full
    desktop_read_only
    desktop_second_start
    echo "desktop: $desktop_failures of 4 cases failed"
    ((desktop_failures == 0))
}

rm -rf "$work"
mkdir -p "$work"
case $ordeal in
    desktop) plan_desktop; exit ;;
    hostile) plan_hostile ;;
    monkey) plan_monkey ;;
    damage) plan_damage_each ;;
    wreck) plan_wreck ;;
    *) echo "$usage" >&2 && exit 2 ;;
esac
trap report EXIT
play_all "$work"
