#!/usr/bin/env node
// Checks the practitioner's chart of hengmu-cli against two independent
// references, run by hand or by ctest:
//   terms:  `hengmu-cli terms Y` for every year 1900-2100 against the
//           astronomy-engine ephemeris (each term within 60 s);
//   charts: `hengmu-cli chart --json` for random births 1901-2099 (Beijing
//           standard time, 120°E) against lunar-javascript's EightChar with
//           the same late-子 convention and its minute-exact 起运.
// Both references are given our ΔT (src/paipan/delta_t_table.cpp), so what
// is compared is the ephemeris and the chart, not three guesses of how fast
// the Earth will turn after 2025. `charts-own-dt` runs the chart comparison
// with lunar-javascript's own ΔT instead and only reports the figure.
// Usage: node paipan_compare.js HENGMU_CLI [terms|charts|charts-own-dt|all] [BIRTHS]
'use strict';
const { execFileSync } = require('child_process');
const Astronomy = require('astronomy-engine');
const fs = require('fs');
const path = require('path');
const { Solar, ShouXingUtil } = require('lunar-javascript');

const cli = process.argv[2];
const what = process.argv[3] || 'all';
const births = Number(process.argv[4] || 500);
if (!cli) {
  console.error('usage: node paipan_compare.js HENGMU_CLI [terms|charts|all] [BIRTHS]');
  process.exit(2);
}
const run = (args) => execFileSync(cli, args, { encoding: 'utf8' });

// Our ΔT: the yearly table read in a straight line between years, and the
// long-term parabola beyond it, as src/paipan/astronomy.cpp reads it.
const deltaT = (() => {
  const text = fs.readFileSync(path.join(__dirname, '..', 'src', 'paipan', 'delta_t_table.cpp'), 'utf8');
  const first = Number(/kDeltaTFirstYear = (\d+)/.exec(text)[1]);
  const body = text.slice(text.indexOf('= {') + 3, text.indexOf('};'));
  const table = body.split('\n').map((l) => l.replace(/\/\/.*/, '')).join(' ').split(/[\s,]+/).filter(Boolean).map(Number);
  const last = first + table.length - 1;
  const parabola = (y) => -320 + 32.5 * ((y - 1825) / 100) ** 2;
  return (y) => {
    if (y < first) return parabola(y) - parabola(first) + table[0];
    if (y >= last) return parabola(y) - parabola(last) + table[table.length - 1];
    const i = Math.floor(y - first), f = y - first - i;
    return table[i] + f * (table[i + 1] - table[i]);
  };
})();
Astronomy.SetDeltaTFunction((ut) => deltaT(2000 + ut / 365.2425));
if (what !== 'charts-own-dt') ShouXingUtil.dtCalc = deltaT;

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
  const lunar = Solar.fromYmdHms(y, m, d, h, mi, 0).getLunar();
  const ec = lunar.getEightChar();
  ec.setSect(sect);
  const yun = ec.getYun(male ? 1 : 0, 2);
  const dayun = yun.getDaYun(11).slice(1).map((x) => ({ ganzhi: x.getGanZhi(), start_year: x.getStartYear(), start_age: x.getStartAge() }));
  // The jie 起运 counts to: the next one when the luck runs forward.
  const forward = (lunar.getYearGanIndexExact() % 2 === 0) === male;
  const jie = (forward ? lunar.getNextJie() : lunar.getPrevJie()).getSolar().toYmdHms();
  return {
    chart: {
      pillars: [ec.getYear(), ec.getMonth(), ec.getDay(), ec.getTime()],
      dishi: [ec.getYearDiShi(), ec.getMonthDiShi(), ec.getDayDiShi(), ec.getTimeDiShi()],
      xunkong: [ec.getYearXunKong(), ec.getMonthXunKong(), ec.getDayXunKong(), ec.getTimeXunKong()],
      nayin: [ec.getYearNaYin(), ec.getMonthNaYin(), ec.getDayNaYin(), ec.getTimeNaYin()],
      hidden: [ec.getYearHideGan(), ec.getMonthHideGan(), ec.getDayHideGan(), ec.getTimeHideGan()],
      minggong: ec.getMingGong(), shengong: ec.getShenGong(), taiyuan: ec.getTaiYuan(), taixi: ec.getTaiXi(),
      qiyun: { years: yun.getStartYear(), months: yun.getStartMonth(), days: yun.getStartDay(), hours: yun.getStartHour() },
      dayun,
    },
    forward,
    jie,
  };
}

// Our term moments to the second, a year at a time.
const termCache = new Map();
function ourTermMoment(minuteText) {
  const year = Number(minuteText.slice(0, 4));
  for (const y of [year, year - 1, year + 1]) {
    if (!termCache.has(y)) termCache.set(y, run(['terms', String(y)]).trim().split('\n').map((l) => l.split(' ').slice(1).join(' ')));
    const hit = termCache.get(y).find((t) => t.startsWith(minuteText));
    if (hit) return hit;
  }
  throw new Error(`no term of ours at ${minuteText}`);
}

function checkCharts(strict) {
  const next = random(20240204);
  const first = Date.UTC(1901, 0, 1), last = Date.UTC(2099, 11, 31, 23, 59);
  let agreed = 0, compared = 0, nearJie = 0, acrossMinute = 0, wrong = 0, widest = 0;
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
    const misses = Object.keys(ref.chart).filter((k) => JSON.stringify(ref.chart[k]) !== JSON.stringify(mine[k]));
    if (misses.length === 0) { ++agreed; continue; }
    missYears.push(y);
    // 起运 counts whole minutes to the jie, so when the two ephemerides put a
    // jie a second apart across a minute, 起运 moves by that minute of the
    // sun's course (two hours of life), and a luck start year may follow.
    // Anything else is a fault.
    const ourJie = ourTermMoment((ref.forward ? ours.next_jie : ours.prev_jie).time);
    const jieGap = Math.abs(beijingMs(ourJie) - beijingMs(ref.jie)) / 1000;
    const minutes = (q) => q.years * 4320 + q.months * 360 + q.days * 12 + q.hours / 2;
    const jieMinutes = (beijingMs(ourJie.slice(0, 16) + ':00') - beijingMs(ref.jie.slice(0, 16) + ':00')) / 60e3;
    const qiyunMinutes = minutes(mine.qiyun) - minutes(ref.chart.qiyun);
    const explained = misses.every((k) => k === 'qiyun' || k === 'dayun') &&
      mine.dayun.every((x, i) => x.ganzhi === ref.chart.dayun[i].ganzhi && x.start_age === ref.chart.dayun[i].start_age) &&
      jieMinutes !== 0 && qiyunMinutes === (ref.forward ? jieMinutes : -jieMinutes);
    if (explained) {
      ++acrossMinute;
      widest = Math.max(widest, jieGap);
      console.log(`JIE MINUTE ${date} ${time} ${male ? '男' : '女'}: our jie ${ourJie}, lunar-javascript's ${ref.jie} (${jieGap.toFixed(0)} s apart); 起运 ${JSON.stringify(mine.qiyun)} against ${JSON.stringify(ref.chart.qiyun)}`);
    } else {
      ++wrong;
    }
    for (const k of misses) {
      fieldMisses[k] = (fieldMisses[k] || 0) + 1;
      if (!explained && fieldMisses[k] <= 3) console.log(`CHART ${date} ${time} ${male ? '男' : '女'} zi=${sect} ${k}: ours ${JSON.stringify(mine[k])} reference ${JSON.stringify(ref.chart[k])}`);
    }
  }
  console.log(`charts (${strict ? 'both with our ΔT' : "lunar-javascript with its own ΔT"}): ${agreed} of ${compared} agree with lunar-javascript in every field ` +
              `(${nearJie} births within two minutes of a jie left out)` +
              (Object.keys(fieldMisses).length ? `; differing fields ${JSON.stringify(fieldMisses)}` : ''));
  console.log(`charts: ${acrossMinute} differ only in 起运 (and a luck start year) by the minutes between the two jie moments` +
              (acrossMinute ? ` (at most ${widest.toFixed(0)} s apart; births ${missYears.filter((y) => y < 2050).length} before 2050, ` +
                              `${missYears.filter((y) => y >= 2050).length} from 2050 on)` : '') + `, ${wrong} differ otherwise`);
  return !strict || wrong === 0;
}

let ok = true;
if (what === 'terms' || what === 'all') ok = checkTerms() && ok;
if (what === 'charts' || what === 'all') ok = checkCharts(true) && ok;
if (what === 'charts-own-dt') ok = checkCharts(false) && ok;
process.exit(ok ? 0 : 1);
