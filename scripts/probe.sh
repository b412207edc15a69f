#!/usr/bin/env bash
# Damages copies of the built content store in the ways a disk, a careless
# copy or a hostile hand can, runs every command of hengmu-cli on each copy
# and reports the runs that crashed, hung, or printed something other than
# the sound store's answer without a warning (警告) or a failure (exit 1).
# Also checks that `check` names each fault, and that a failed write to
# stdout fails the run. Not part of scripts/test.sh: it takes minutes.
#
#   scripts/probe.sh [BUILD_DIR]        (default: build)
#
# Exit status 1 when any run crashed, hung or went unwarned.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -x "$build/bin/hengmu-cli" ] || { echo "probe: $build/bin/hengmu-cli is missing; build first" >&2; exit 1; }
exec python3 - "$build/bin" <<'PY'
import os, random, shutil, sqlite3, stat, subprocess, sys, tempfile, time
from concurrent.futures import ThreadPoolExecutor

BIN = os.path.abspath(sys.argv[1])
CLI = os.path.join(BIN, "hengmu-cli")
DBS = ["dream.dll", "MokFile.dll", "MokBirth.dll", "Tgcode.dll"]
RULES = ["niangan.txt", "nianzhi.txt", "yuezhi.txt", "rigan.txt", "rizhi.txt", "rizhu.txt", "rizhus.txt"]
TIMEOUT = 20
ENTRY = ["--today", "2026-06-01", "--surname", "王", "--given", "明", "--year", "1985", "--month", "7",
         "--day", "14", "--hour", "午 12", "--blood", "B型"]
# One call of every command, with arguments that reach the store.
VERBS = [
    ["run", "八字详批"], ["run", "姓名详批"], ["run", "星座详批", "星座运程", "情商解析", "星座实力",
    "星座名人", "身体保健", "五大建议", "星座缺陷"], ["run", "生辰信息"], ["run", "称骨算命"],
    ["run", "血型论命"], ["run", "三才吉凶"],
    ["lunar", "2024-01-01"], ["solar", "2024", "1", "1"], ["pillars", "2024-01-01", "12"],
    ["term", "2024-02-04"], ["star", "2024-01-01"], ["wcal", "2024-02-10"], ["month", "2024", "2"],
    ["namechoose", "王", "2"], ["namechoose", "李", "1"], ["nametest", "王", "明"], ["surname", "王"],
    ["mobile", "13812345678"], ["qq", "123456789"], ["number", "12345"], ["qqpair", "123456", "654321"],
    ["netname", "小明"], ["coin", "--code", "010101"], ["coin", "--id", "5"], ["zhuge", "天", "地", "人"],
    ["fingerprint", "ooxxo"], ["almanac", "2024", "1", "1"], ["article", "a1"], ["gallery", "1"],
    ["omen", "3"], ["zeri", "嫁娶", "2024-01-01", "2024-03-31", "--animal", "狗"],
]

def run(store, verb):
    cmd = [CLI, "--data-dir", store] + ENTRY + verb
    try:
        p = subprocess.run(cmd, capture_output=True, timeout=TIMEOUT, stdin=subprocess.DEVNULL)
        return p.returncode, p.stdout, p.stderr.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        return "hang", b"", ""

def schema_tables():
    tables = []
    for line in open("data/schema.txt", encoding="utf-8"):
        w = line.split()
        if len(w) >= 3 and not w[0].startswith("#"):
            tables.append((w[0], w[1], [c.split(":")[0] for c in w[2].split(",")],
                           [":" not in c for c in w[2].split(",")]))
    return tables

def copy_store(sound, into, own):
    """A store in `into` whose files are hard links to the sound store, except
    `own` (copied, so it can be damaged)."""
    os.makedirs(os.path.join(into, "shensha"))
    for n in DBS + ["shensha/" + r for r in RULES]:
        src, dst = os.path.join(sound, n), os.path.join(into, n)
        if n == own:
            shutil.copyfile(src, dst)
        else:
            try:
                os.link(src, dst)
            except OSError:
                shutil.copyfile(src, dst)

def sql(path, text, *args):
    db = sqlite3.connect(path)
    db.execute(text, args)
    db.commit()
    db.close()

def replace(path, make):
    os.remove(path)
    make(path)

def rows_in(path, table):
    c = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return c.execute(f'select count(*) from "{table}"').fetchone()[0]
    finally:
        c.close()

def damages(tables, sound):
    """(name, file, damage(path)) for every kind of damage."""
    out = []
    for db in DBS:
        for seed in range(4):
            def pages(p, seed=seed):
                size = os.path.getsize(p)
                rnd = random.Random(seed * 7919 + size)
                with open(p, "r+b") as f:
                    page = 4096
                    for _ in range(3):
                        k = rnd.randrange(1, max(2, size // page))
                        f.seek(k * page + rnd.randrange(0, page - 64))
                        f.write(bytes(rnd.randrange(256) for _ in range(rnd.choice([8, 64, 512]))))
            out.append((f"{db}: random bytes in data pages (seed {seed})", db, pages))
        out.append((f"{db}: cut to half", db, lambda p: os.truncate(p, os.path.getsize(p) // 2)))
        out.append((f"{db}: emptied", db, lambda p: os.truncate(p, 0)))
        out.append((f"{db}: a FIFO", db, lambda p: replace(p, os.mkfifo)))
        out.append((f"{db}: a folder", db, lambda p: replace(p, os.mkdir)))
        out.append((f"{db}: a symlink to /dev/zero", db, lambda p: replace(p, lambda q: os.symlink("/dev/zero", q))))
        if os.geteuid() != 0:
            out.append((f"{db}: not readable", db, lambda p: os.chmod(p, 0)))
    for db, table, cols, texts in tables:
        # A table the sound store leaves empty has nothing to damage.
        if rows_in(os.path.join(sound, db), table) == 0:
            continue
        view = f"{table}_rows"
        def target(p, table=table, view=view):
            c = sqlite3.connect(p)
            kind = c.execute("select type from sqlite_schema where name = ? collate nocase", (table,)).fetchone()
            c.close()
            return view if kind and kind[0] == "view" else table
        out.append((f"{db}: table {table} dropped", db,
                    lambda p, table=table, target=target:
                    sql(p, f'drop {"view" if target(p) != table else "table"} "{table}"')))
        out.append((f"{db}: table {table} emptied", db, lambda p, target=target: sql(p, f'delete from "{target(p)}"')))
        text_cols = [c for c, t in zip(cols, texts) if t]
        num_cols = [c for c, t in zip(cols, texts) if not t]
        for c in text_cols[-1:]:
            out.append((f"{db}: {table}.{c} invalid UTF-8", db,
                        lambda p, c=c, target=target: sql(p, f'update "{target(p)}" set "{c}" = cast(x\'c3ffe9fe20\' as text)')))
            out.append((f"{db}: {table}.{c} blobs", db,
                        lambda p, c=c, target=target: sql(p, f'update "{target(p)}" set "{c}" = x\'00ff\'')))
        for c in num_cols[:1]:
            out.append((f"{db}: {table}.{c} texts in a number column", db,
                        lambda p, c=c, target=target: sql(p, f'update "{target(p)}" set "{c}" = \'abc\'')))
    for r in RULES:
        n = "shensha/" + r
        out.append((f"{n}: over 16 MB", n, lambda p: open(p, "ab").write(b"\r\n" * (8 * 1024 * 1024 + 10))))
        out.append((f"{n}: empty", n, lambda p: os.truncate(p, 0)))
        out.append((f"{n}: no valid line", n, lambda p: open(p, "wb").write(b"\xff\xfe garbage\r\n::::\r\n,,,\r\n")))
        out.append((f"{n}: a FIFO", n, lambda p: replace(p, os.mkfifo)))
        out.append((f"{n}: a folder", n, lambda p: replace(p, os.mkdir)))
        out.append((f"{n}: a symlink to /dev/zero", n, lambda p: replace(p, lambda q: os.symlink("/dev/zero", q))))
        if os.geteuid() != 0:
            out.append((f"{n}: not readable", n, lambda p: os.chmod(p, 0)))
    return out

def main():
    sound = BIN
    tables = schema_tables()
    work = tempfile.mkdtemp(prefix="hengmu-probe-")
    start = time.time()
    try:
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            base = list(pool.map(lambda v: run(sound, v), VERBS))
            for v, (rc, _, err) in zip(VERBS, base):
                if rc not in (0, 2) or "警告" in err:
                    print(f"probe: the sound store fails `{' '.join(v)}` (exit {rc}): {err.strip()}")
                    return 1
            kinds = damages(tables, sound)
            runs = crashes = hangs = unwarned = warned = failed = same = 0
            check_missed = []
            report = []
            for k, (name, own, damage) in enumerate(kinds):
                store = os.path.join(work, f"s{k}")
                copy_store(sound, store, own)
                damage(os.path.join(store, own))
                verbs = VERBS + [["check"]]
                results = list(pool.map(lambda v: run(store, v), verbs))
                # Damage that changes no answer (bytes in a page's free
                # space) is no fault of `check` to miss.
                visible = any(r[:2] != b[:2] or "警告" in r[2] for r, b in zip(results, base))
                for v, (rc, out, err) in zip(verbs, results):
                    runs += 1
                    what = f"{name}: {' '.join(v)}"
                    if rc == "hang":
                        hangs += 1
                        report.append(f"HANG   {what}")
                    elif rc < 0 or rc > 2:
                        crashes += 1
                        report.append(f"CRASH  {what} (exit {rc}) {err.strip()[:200]}")
                    elif v == ["check"]:
                        if visible and (rc != 1 or "内容库完好" in out.decode("utf-8", "replace")):
                            check_missed.append(name)
                    elif "警告" in err:
                        warned += 1
                    elif rc == 1:
                        failed += 1
                    elif (rc, out) == base[VERBS.index(v)][:2]:
                        same += 1
                    else:
                        unwarned += 1
                        report.append(f"SILENT {what} (exit {rc}, {len(out)} bytes, sound store: "
                                      f"{len(base[VERBS.index(v)][1])} bytes)")
                shutil.rmtree(store, ignore_errors=True)
            # A failed write to stdout fails the run.
            write_failures = 0
            for v in VERBS:
                with open("/dev/full", "wb") as full:
                    p = subprocess.run([CLI, "--data-dir", sound] + ENTRY + v, stdout=full,
                                       stderr=subprocess.PIPE, timeout=TIMEOUT)
                if base[VERBS.index(v)][1] and p.returncode != 1:
                    write_failures += 1
                    report.append(f"WRITE  {' '.join(v)} > /dev/full exits {p.returncode}")
                runs += 1
        for line in report:
            print(line)
        for name in check_missed:
            print(f"CHECK  `check` says nothing of: {name}")
        print(f"probe: {len(kinds)} kinds of damage, {runs} runs in {time.time() - start:.0f} s: "
              f"{warned} warned, {failed} failed (exit 1), {same} printed the sound store's answer; "
              f"{crashes} crashes, {hangs} hangs, {unwarned} unwarned; "
              f"`check` named {len(kinds) - len(check_missed)} of {len(kinds)}; "
              f"{write_failures} runs ignored a failed write")
        return 1 if crashes or hangs or unwarned or check_missed or write_failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)

sys.exit(main())
PY
