#!/usr/bin/env node
// Checks the practitioner's chart of hengmu-cli against two independent
// references, run by hand or by ctest:
//   terms:  `hengmu-cli terms Y` for every year 1900-2100 against the
//           astronomy-engine ephemeris (each term within 60 s);
//   charts: `hengmu-cli chart --json` for random births 1901-2099 (Beijing
//           standard time, 120°E) against lunar-javascript's EightChar with
//           the same late-子 convention and its minute-exact 起运.
// Usage: node paipan_compare.js HENGMU_CLI [terms|charts|all] [BIRTHS]
'use strict';
const { execFileSync } = require('child_process');
const Astronomy = require('astronomy-engine');
const { Solar } = require('lunar-javascript');

const cli = process.argv[2];
const what = process.argv[3] || 'all';
const births = Number(process.argv[4] || 500);
if (!cli) {
  console.error('usage: node paipan_compare.js HENGMU_CLI [terms|charts|all] [BIRTHS]');
  process.exit(2);
}
const run = (args) => execFileSync(cli, args, { encoding: 'utf8' });

const pad = (n) => String(n).padStart(2, '0');
// Beijing time of a JS Date as "YYYY-MM-DD HH:MM:SS".
function beijing(date) {
  const d = new Date(date.getTime() + 8 * 3600e3);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} ` +
         `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}
const beijingMs = (text) => Date.parse(text.replace(' ', 'T') + '+08:00');

function checkTerms() {
  let worst = 0, worstAt = '', failures = 0, count = 0;
  for (let y = 1900; y <= 2100; ++y) {
    const lines = run(['terms', String(y)]).trim().split('\n');
    if (lines.length !== 24) throw new Error(`terms ${y}: ${lines.length} lines`);
    lines.forEach((line, i) => {
      const [name, day, time] = line.split(' ');
      const start = new Astronomy.AstroTime(new Date(Date.UTC(y, 0, 1) - 8 * 3600e3 + i * 15 * 86400e3 - 10 * 86400e3));
      const t = Astronomy.SearchSunLongitude((285 + 15 * i) % 360, start, 40);
      const diff = Math.abs(beijingMs(`${day} ${time}`) - t.date.getTime()) / 1000;
      ++count;
      if (diff > worst) { worst = diff; worstAt = `${name} ${y}: ${day} ${time} vs ${beijing(t.date)}`; }
      if (diff > 60) { ++failures; console.log(`TERM ${name} ${y}: ${day} ${time} vs ${beijing(t.date)} (${diff.toFixed(0)} s)`); }
    });
  }
  console.log(`terms: ${count - failures} of ${count} within 60 s of astronomy-engine; largest difference ${worst.toFixed(1)} s (${worstAt})`);
  return failures === 0;
}

// A small deterministic generator, so a failure can be run again.
function random(seed) {
  let s = seed >>> 0;
  return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; };
}

function reference(y, m, d, h, mi, male, sect) {
  const ec = Solar.fromYmdHms(y, m, d, h, mi, 0).getLunar().getEightChar();
  ec.setSect(sect);
  const yun = ec.getYun(male ? 1 : 0, 2);
  const dayun = yun.getDaYun(11).slice(1).map((x) => ({ ganzhi: x.getGanZhi(), start_year: x.getStartYear(), start_age: x.getStartAge() }));
  return {
    pillars: [ec.getYear(), ec.getMonth(), ec.getDay(), ec.getTime()],
    dishi: [ec.getYearDiShi(), ec.getMonthDiShi(), ec.getDayDiShi(), ec.getTimeDiShi()],
    xunkong: [ec.getYearXunKong(), ec.getMonthXunKong(), ec.getDayXunKong(), ec.getTimeXunKong()],
    nayin: [ec.getYearNaYin(), ec.getMonthNaYin(), ec.getDayNaYin(), ec.getTimeNaYin()],
    hidden: [ec.getYearHideGan(), ec.getMonthHideGan(), ec.getDayHideGan(), ec.getTimeHideGan()],
    minggong: ec.getMingGong(), shengong: ec.getShenGong(), taiyuan: ec.getTaiYuan(), taixi: ec.getTaiXi(),
    qiyun: { years: yun.getStartYear(), months: yun.getStartMonth(), days: yun.getStartDay(), hours: yun.getStartHour() },
    dayun,
  };
}

function checkCharts() {
  const next = random(20240204);
  const first = Date.UTC(1901, 0, 1), last = Date.UTC(2099, 11, 31, 23, 59);
  let agreed = 0, compared = 0, nearJie = 0, oneMinute = 0, wrong = 0;
  const fieldMisses = {};
  const missYears = [];
  while (compared < births) {
    const t = new Date(first + Math.floor(next() * (last - first) / 60000) * 60000);
    const [y, m, d, h, mi] = [t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate(), t.getUTCHours(), t.getUTCMinutes()];
    const male = next() < 0.5, sect = next() < 0.5 ? 1 : 2;
    const date = `${y}-${pad(m)}-${pad(d)}`, time = `${pad(h)}:${pad(mi)}`;
    const ours = JSON.parse(run(['chart', '--date', date, '--time', time, '--sex', male ? '男' : '女', '--zi', String(sect), '--json']));
    const birth = beijingMs(`${date} ${time}:00`);
    const gap = Math.min(Math.abs(birth - beijingMs(ours.prev_jie.time + ':00')), Math.abs(beijingMs(ours.next_jie.time + ':00') - birth));
    if (gap <= 2 * 60e3) { ++nearJie; continue; }
    ++compared;
    const ref = reference(y, m, d, h, mi, male, sect);
    const mine = {
      pillars: ours.pillars, dishi: ours.dishi, xunkong: ours.xunkong, nayin: ours.nayin, hidden: ours.hidden,
      minggong: ours.minggong, shengong: ours.shengong, taiyuan: ours.taiyuan, taixi: ours.taixi, qiyun: ours.qiyun,
      dayun: ours.dayun.map((x) => ({ ganzhi: x.ganzhi, start_year: x.start_year, start_age: x.start_age })),
    };
    const misses = Object.keys(ref).filter((k) => JSON.stringify(ref[k]) !== JSON.stringify(mine[k]));
    if (misses.length === 0) { ++agreed; continue; }
    // Two ephemerides may put a jie a few seconds apart, across a minute:
    // 起运 then differs by one minute of the sun's course, two hours of life.
    const minutes = (q) => q.years * 4320 + q.months * 360 + q.days * 12 + q.hours / 2;
    if (misses.length === 1 && misses[0] === 'qiyun' && Math.abs(minutes(ref.qiyun) - minutes(mine.qiyun)) <= 1) ++oneMinute;
    else ++wrong;
    missYears.push(y);
    for (const k of misses) {
      fieldMisses[k] = (fieldMisses[k] || 0) + 1;
      if (fieldMisses[k] <= 3) console.log(`CHART ${date} ${time} ${male ? '男' : '女'} zi=${sect} ${k}: ours ${JSON.stringify(mine[k])} reference ${JSON.stringify(ref[k])}`);
    }
  }
  console.log(`charts: ${agreed} of ${compared} agree with lunar-javascript (${nearJie} births within two minutes of a jie left out)` +
              (Object.keys(fieldMisses).length ? `; differing fields ${JSON.stringify(fieldMisses)}` : '') +
              (missYears.length ? `; births differing: ${missYears.filter((y) => y < 2030).length} before 2030, ${missYears.filter((y) => y >= 2030).length} from 2030 on` : ''));
  console.log(`charts: ${oneMinute} differ only in 起运 by one minute of the jie moment, ${wrong} differ otherwise`);
  return wrong === 0;
}

let ok = true;
if (what === 'terms' || what === 'all') ok = checkTerms() && ok;
if (what === 'charts' || what === 'all') ok = checkCharts() && ok;
process.exit(ok ? 0 : 1);
