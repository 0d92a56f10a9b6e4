#!/usr/bin/env bash
# table.sh BIN_DIR OUT_DIR [PROGRAM...]: runs the benchmark programs (all of them, or those named), the start-up
# one included, keeps what each prints in OUT_DIR, and prints one table of the figures of figures.txt that they
# measured: limit, measured value, and whether it holds. Exits 1 when a figure fails or was not measured.
set -euo pipefail

bin=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
here=$(dirname "$(realpath "$0")")
mkdir -p "$out"

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
load() { cut -d' ' -f1 /proc/loadavg; }
load_before=$(load)

programs=("$@")
if ((${#programs[@]} == 0)); then
    for program in "$bin"/bench/*; do
        programs+=("$(basename "$program")")
    done
    programs+=(startup)
fi

for program in "${programs[@]}"; do
    if [[ $program != startup && ! -x $bin/bench/$program ]]; then
        echo "no benchmark program $program in $bin/bench" >&2
        exit 2
    fi
done

for program in "${programs[@]}"; do
    say "$program"
    rm -f "$out/$program.json"
    if [[ $program == startup ]]; then
        "$here/startup/startup.sh" "$bin" "$out/$program.json" >"$out/$program.txt" 2>&1 || true
    else
        "$bin/bench/$program" --benchmark_out="$out/$program.json" --benchmark_out_format=json \
            >"$out/$program.txt" 2>&1 || true
    fi
    [[ -s $out/$program.json ]] || say "$program measured nothing: see $out/$program.txt"
done

# measured PROGRAM BENCHMARK COUNTER: the value, or nothing.
measured() {
    local file=$out/$1.json
    [[ -s $file ]] || return 0
    jq -r --arg name "$2" --arg counter "$3" \
        'first(.benchmarks[] | select(.name | startswith($name)) | .[$counter] // empty) // empty' "$file"
}

failed=0
line=$(printf '%.0s-' {1..112})
printf '%-70s %-12s %-14s %s\n' "Figure" "Limit" "Measured" "Result"
echo "$line"
while IFS='|' read -r program benchmark counter test limit unit figure; do
    [[ " ${programs[*]} " == *" $program "* ]] || continue
    value=$(measured "$program" "$benchmark" "$counter")
    row=$(awk -v value="$value" -v test="$test" -v limit="$limit" -v unit="$unit" '
        function show(v) {
            if (v == int(v)) return sprintf("%d", v)
            if (v >= 100 || v <= -100) return sprintf("%.0f", v)
            if (v >= 1 || v <= -1) return sprintf("%.2f", v)
            return sprintf("%.3g", v)
        }
        BEGIN {
            sign = test == "<=" ? "<=" : test == ">=" ? ">=" : "="
            if (value == "") { print sign " " limit " " unit "|-|FAIL"; exit }
            holds = test == "<=" ? value <= limit : test == ">=" ? value >= limit : value == limit
            print sign " " limit " " unit "|" show(value) " " unit "|" (holds ? "pass" : "FAIL")
        }')
    IFS='|' read -r shown value result <<<"$row"
    printf '%-70s %-12s %-14s %s\n' "$figure" "$shown" "$value" "$result"
    [[ $result == pass ]] || failed=1
done < <(grep -v -e '^#' -e '^[[:space:]]*$' "$here/figures.txt" |
    awk -F'|' -v OFS='|' '{ for (i = 1; i <= NF; ++i) gsub(/^[ \t]+|[ \t]+$/, "", $i); print }')
echo "$line"
echo "Load (1-minute average) $load_before before, $(load) after, on $(nproc) cores; outputs in $out"
exit "$failed"
