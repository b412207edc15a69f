#!/usr/bin/env node
// Checks `hengmu-cli ziwei --json` against the npm package iztro, a well-kept
// open chart library of the field, on random births: every palace's name,
// stem-branch, major stars with brightness and transformation, minor stars
// and 大限 range, the 五行局, 命主, 身主 and the branches of 命宫 and 身宫.
//
//   cd tools && npm install
//   node compare_ziwei.js --cli ../build/bin/hengmu-cli [--count 500] [--seed 1] [--verbose]
//
// The births are drawn from a fixed seed, so a run is repeatable: solar dates
// 1901-02-19 .. 2099-12-31 (lunar years 1901-2099), all thirteen hour indexes
// and both sexes. iztro is asked as astro.bySolar(date, hour, sex, true,
// 'zh-CN'), with its leap-month adjustment on.
//
// One difference is known and expected. For a birth in the late 子 hour
// (index 12, 23:00-24:00) our chart takes the whole lunar date of the next
// civil day, since the hour opens that day. iztro moves only the day number
// on and keeps the month and year of the civil day, and leaves a leap month's
// second half in the month before. The two charts therefore part only for a
// late-子 birth on the last day of a lunar month or in a leap month; such a
// birth is counted on its own and does not fail the run.
//
// The other known difference is the calendar itself. Our lunar dates come
// from the program's table of one word per lunar year (calendar/lunar.h);
// iztro's from an astronomical computation (lunar-javascript). On a few
// months of the range the two put a new moon on neighbouring days, and a
// birth on such a day has a lunar day (or month) one apart. The tool asks
// `hengmu-cli lunar` for the date (and the next day, for late 子) and counts
// a birth whose lunar dates differ on its own as well. Any other difference
// fails the run: it exits with status 1 and lists it.

'use strict';

const { execFileSync } = require('child_process');
const { astro } = require('iztro');
const { Solar } = require('lunar-javascript');
const iztroVersion = require('iztro/package.json').version;

function option(name, fallback) {
  const k = process.argv.indexOf(name);
  return k >= 0 && k + 1 < process.argv.length ? process.argv[k + 1] : fallback;
}

const cli = option('--cli', '../build/bin/hengmu-cli');
const count = Number(option('--count', '500'));
const seed = Number(option('--seed', '1'));
const verbose = process.argv.includes('--verbose');

// A small seeded generator (mulberry32): the same births on every run.
function generator(s) {
  let a = s >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const DAY_MS = 86400000;
const FIRST = Date.UTC(1901, 1, 19);
const LAST = Date.UTC(2099, 11, 31);

function ymd(ms) {
  const d = new Date(ms);
  return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()];
}

function births() {
  const random = generator(seed);
  const out = [];
  const days = (LAST - FIRST) / DAY_MS + 1;
  for (let k = 0; k < count; ++k) {
    const ms = FIRST + Math.floor(random() * days) * DAY_MS;
    // Every hour index and both sexes appear evenly, whatever the count.
    out.push({ ms, date: ymd(ms), hour: k % 13, sex: Math.floor(k / 13) % 2 === 0 ? '男' : '女' });
  }
  return out;
}

// iztro's chart in the shape of our JSON.
function reference(b) {
  const a = astro.bySolar(b.date.join('-'), b.hour, b.sex, true, 'zh-CN');
  return {
    soul: a.soul,
    body: a.body,
    five_elements_class: a.fiveElementsClass,
    soul_branch: a.earthlyBranchOfSoulPalace,
    body_branch: a.earthlyBranchOfBodyPalace,
    palaces: a.palaces.map((p) => ({
      name: p.name,
      stem_branch: p.heavenlyStem + p.earthlyBranch,
      is_body_palace: p.isBodyPalace,
      major: p.majorStars.map((s) => ({ name: s.name, brightness: s.brightness || '', mutagen: s.mutagen || '' })),
      minor: p.minorStars.map((s) => s.name),
      decadal: p.decadal.range,
    })),
  };
}

function ours(b) {
  const pad = (n) => String(n).padStart(2, '0');
  const date = `${b.date[0]}-${pad(b.date[1])}-${pad(b.date[2])}`;
  const text = execFileSync(cli, ['ziwei', '--date', date, '--hour', String(b.hour), '--sex', b.sex, '--json'], {
    encoding: 'utf8',
  });
  return JSON.parse(text);
}

// The fields that differ, as "path: ours != iztro".
function differences(mine, theirs) {
  const out = [];
  for (const key of ['soul', 'body', 'five_elements_class', 'soul_branch', 'body_branch'])
    if (mine[key] !== theirs[key]) out.push(`${key}: ${mine[key]} != ${theirs[key]}`);
  const byStemBranch = new Map(mine.palaces.map((p) => [p.stem_branch.slice(-1), p]));
  for (const t of theirs.palaces) {
    const branch = t.stem_branch.slice(-1);
    const m = byStemBranch.get(branch);
    if (!m) {
      out.push(`${branch}: missing`);
      continue;
    }
    for (const key of ['name', 'stem_branch', 'is_body_palace'])
      if (m[key] !== t[key]) out.push(`${branch}.${key}: ${m[key]} != ${t[key]}`);
    const pairs = [
      ['major', JSON.stringify(m.major), JSON.stringify(t.major)],
      ['minor', JSON.stringify(m.minor), JSON.stringify(t.minor)],
      ['decadal', JSON.stringify(m.decadal), JSON.stringify(t.decadal)],
    ];
    for (const [key, x, y] of pairs) if (x !== y) out.push(`${branch}.${key}: ${x} != ${y}`);
  }
  return out;
}

// A late-子 birth whose next civil day lies in another lunar month, or that
// falls on the 15th or later of a leap month (the next day is then in its
// second half): the one case where the two rules part.
function lateZiCase(b) {
  if (b.hour !== 12) return false;
  const today = Solar.fromYmd(...b.date).getLunar();
  const tomorrow = Solar.fromYmd(...ymd(b.ms + DAY_MS)).getLunar();
  return (today.getMonth() < 0 && today.getDay() >= 15) || today.getMonth() !== tomorrow.getMonth();
}

function isoDate(ms) {
  const [y, m, d] = ymd(ms);
  return `${y}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
}

// True when our calendar and lunar-javascript's give this day different
// lunar dates.
function calendarsDiffer(ms) {
  const [y, m, d, leap] = execFileSync(cli, ['lunar', isoDate(ms)], { encoding: 'utf8' }).trim().split(' ').map(Number);
  const l = Solar.fromYmd(...ymd(ms)).getLunar();
  return y !== l.getYear() || m !== Math.abs(l.getMonth()) || d !== l.getDay() || (leap === 1) !== l.getMonth() < 0;
}

function calendarCase(b) {
  return calendarsDiffer(b.ms) || (b.hour === 12 && calendarsDiffer(b.ms + DAY_MS));
}

let agree = 0;
const known = [];
const calendar = [];
const unexplained = [];
for (const b of births()) {
  const diff = differences(ours(b), reference(b));
  if (diff.length === 0) ++agree;
  else if (calendarCase(b)) calendar.push({ b, diff });
  else (lateZiCase(b) ? known : unexplained).push({ b, diff });
}

const label = (b) => `${b.date.join('-')} hour ${b.hour} ${b.sex}`;
console.log(`iztro ${iztroVersion}, ${count} births (seed ${seed}): ${agree} agree in every field`);
console.log(`late-子 births at a lunar month's end or in a leap month (known rule difference): ${known.length}`);
for (const { b, diff } of known) console.log(`  ${label(b)}${verbose ? ': ' + diff.join('; ') : ''}`);
console.log(`births on a day the two lunar calendars date differently: ${calendar.length}`);
for (const { b, diff } of calendar) console.log(`  ${label(b)}${verbose ? ': ' + diff.join('; ') : ''}`);
console.log(`other differences: ${unexplained.length}`);
for (const { b, diff } of unexplained) console.log(`  ${label(b)}: ${diff.join('; ')}`);
process.exit(unexplained.length === 0 ? 0 : 1);
