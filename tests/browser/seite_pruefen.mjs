// Opens the generated chart pages in headless Chromium and checks what Chart.js drew.
//   node seite_pruefen.mjs <folder written by seiten_schreiben>
// Exits with 1 and says why when a page is wrong.
import { chromium } from 'playwright-core';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';

const ordner = process.argv[2];
if (!ordner) {
  console.error('Aufruf: node seite_pruefen.mjs <Ordner>');
  process.exit(2);
}

const BANDNAMEN = ['Rot 1 weniger wie Referenzbereich: nieder', 'Referenzbereich: hoch',
  'Referenzbereich: nieder', 'Rotmin', 'Rotmax'];
const ROT = [0xED, 0x17, 0x61];
const GRUEN = [0x25, 0xE4, 0x32];

// What the page's chart holds once drawn: datasets, labels, axis, title.
async function diagramm(page) {
  await page.waitForFunction(() => window.Chart && Object.keys(Chart.instances).length > 0, null, { timeout: 10000 });
  // The value labels are written when the animation ends.
  await page.waitForFunction(() => {
    const c = Object.values(Chart.instances)[0];
    return !c.animating && !Chart.animationService.animations.length;
  }, null, { timeout: 10000 });
  await page.waitForTimeout(200);
  return page.evaluate(() => {
    const c = Object.values(Chart.instances)[0];
    const y = c.scales['y-axis-0'];
    return {
      anzahl: Object.keys(Chart.instances).length,
      beschriftungen: c.data.labels,
      datensaetze: c.data.datasets.map((d) => ({ label: d.label, data: d.data.map(Number) })),
      min: y.min,
      max: y.max,
      titel: c.options.title.text,
      bereich: c.chartArea,
    };
  });
}

// The colour of the canvas at a value between two points of the measured curve.
async function farbeBei(page, wert, anteil) {
  return page.evaluate(([wert, anteil]) => {
    const c = Object.values(Chart.instances)[0];
    const punkte = c.getDatasetMeta(0).data;
    const x = punkte[0]._model.x + (punkte[1]._model.x - punkte[0]._model.x) * anteil;
    const y = c.scales['y-axis-0'].getPixelForValue(wert);
    const v = c.currentDevicePixelRatio || 1;
    return Array.from(c.ctx.getImageData(Math.round(x * v), Math.round(y * v), 1, 1).data.slice(0, 3));
  }, [wert, anteil]);
}

function nahe(farbe, erwartet, was) {
  const abstand = Math.max(...farbe.map((k, i) => Math.abs(k - erwartet[i])));
  assert.ok(abstand <= 40, `${was}: Farbe ${farbe} statt ${erwartet}`);
}

// The value labels the page wrote (in the curve colour), with the box each one covers,
// from a fresh drawing of the finished chart.
async function beschriftungen(page) {
  return page.evaluate(() => {
    const c = Object.values(Chart.instances)[0];
    window.veltaroBeschriftungen = [];
    c.render({ duration: 0 });
    return { liste: window.veltaroBeschriftungen, breite: c.width, hoehe: c.height };
  });
}

// Per point, the colour of the bands right at it (the curve and its labels hidden).
async function bandfarben(page, werte) {
  return page.evaluate((werte) => {
    const c = Object.values(Chart.instances)[0];
    const xs = c.getDatasetMeta(0).data.map((p) => p._model.x);
    c.getDatasetMeta(0).hidden = true;
    c.options.animation.onComplete = null;
    c.update(0);
    const v = c.currentDevicePixelRatio || 1;
    return werte.map((wert, i) => {
      // A little inside the chart from the first point, to the left of every other.
      const x = xs[i] + (i === 0 ? 3 : -3);
      const y = c.scales['y-axis-0'].getPixelForValue(wert);
      return Array.from(c.ctx.getImageData(Math.round(x * v), Math.round(y * v), 1, 1).data.slice(0, 3));
    });
  }, werte);
}

async function oeffne(context, relativ) {
  const page = await context.newPage();
  const fehler = [];
  page.on('pageerror', (e) => fehler.push(`Skriptfehler: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') fehler.push(`Konsole: ${m.text()}`); });
  page.on('dialog', (d) => { fehler.push(`Dialog: ${d.message()}`); d.dismiss(); });
  await page.setViewportSize({ width: 1000, height: 700 });
  await page.goto(pathToFileURL(join(ordner, relativ)).href);
  return { page, fehler };
}

const pruefungen = {
  // Three values of Hämoglobin, range 12-16, oldest first.
  async 'Drei-2016/Drei.html'(page) {
    const d = await diagramm(page);
    assert.equal(d.anzahl, 1);
    assert.deepEqual(d.beschriftungen, ['01.02.2016', '01.05.2016', '01.09.2016']);
    assert.deepEqual(d.datensaetze, [
      { label: 'g/dl', data: [14, 15.5, 17] },
      { label: BANDNAMEN[0], data: [12, 12, 12] },
      { label: BANDNAMEN[1], data: [16, 16, 16] },
      { label: BANDNAMEN[2], data: [12, 12, 12] },
      { label: BANDNAMEN[3], data: [0, 0, 0] },
      { label: BANDNAMEN[4], data: [30, 30, 30] },
    ]);
    assert.equal(d.min, 0);
    assert.equal(d.max, 20);
    assert.equal(d.titel, 'Hämoglobin  Referenzbereich: 12-16 g/dl');
    // Red above the range, green inside, red below.
    nahe(await farbeBei(page, 18.5, 0.6), ROT, 'über 16');
    nahe(await farbeBei(page, 12.5, 0.6), GRUEN, 'zwischen 12 und 16');
    nahe(await farbeBei(page, 6, 0.6), ROT, 'unter 12');
    await page.screenshot({ path: join(ordner, 'haemoglobin.png'), fullPage: true });
  },
  // One value: a flat line of two equal points.
  async 'Einer-2016/Einer.html'(page) {
    const text = await page.evaluate(() => document.body.textContent);
    assert.ok(text.includes('Nur ein Messwert vorhanden!'), 'Hinweis fehlt');
    const d = await diagramm(page);
    assert.deepEqual(d.beschriftungen, ['01.02.2016', '01.02.2016']);
    assert.deepEqual(d.datensaetze[0], { label: 'g/dl', data: [14, 14] });
    // The bottom line keeps its one point; the bands are doubled.
    assert.deepEqual(d.datensaetze.slice(1).map((s) => s.data), [[12, 12], [16, 16], [12, 12], [0], [20, 20]]);
    assert.equal(d.min, 0);
    assert.equal(d.max, 20);
    await page.screenshot({ path: join(ordner, 'einzelwert.png'), fullPage: true });
  },
  // Names with quotes, a backslash and markup are shown as they are, never run.
  async 'Boese-2016/Boese.html'(page) {
    const name = 'Bö"se\' \\ <b>&amp; </script><script>window.eingeschleust=1</script>';
    const einheit = 'm<g>/"l\'\\';
    const d = await diagramm(page);
    assert.equal(d.titel, `${name}  Referenzbereich: 12-16 ${einheit}`);
    assert.equal(d.datensaetze[0].label, einheit);
    assert.deepEqual(d.datensaetze[0].data, [14, 15.5]);
    assert.equal(await page.evaluate(() => window.eingeschleust), undefined, 'eingeschleustes Skript lief');
    assert.equal(await page.evaluate(() => document.querySelectorAll('b').length), 1, 'Markup aus dem Namen');
    const text = await page.evaluate(() => document.body.textContent);
    assert.ok(text.includes(`Keine Information vorhanden zu:  ${name}`), 'Infozeile zeigt den Namen nicht als Text');
    await page.screenshot({ path: join(ordner, 'boese.png'), fullPage: true });
  },
};

// Pages whose every measured value must lie in the green band exactly when the range
// rule judges it normal, and carry exactly one fully visible label per point.
for (const { seite, punkte } of JSON.parse(readFileSync(join(ordner, 'baender.json'), 'utf8'))) {
  pruefungen[seite] = async (page) => {
    const d = await diagramm(page);
    const werte = punkte.length === 1 ? [punkte[0].wert, punkte[0].wert] : punkte.map((p) => p.wert);
    assert.deepEqual(d.datensaetze[0].data, werte);
    const b = await beschriftungen(page);
    assert.deepEqual(b.liste.map((l) => l.text), werte.map(String), 'Beschriftungen');
    for (const l of b.liste) {
      assert.ok(l.links >= 0 && l.rechts <= b.breite && l.oben >= 0 && l.unten <= b.hoehe,
        `Beschriftung ${l.text} nicht ganz sichtbar: ${JSON.stringify(l)} in ${b.breite}x${b.hoehe}`);
    }
    assert.ok(d.min <= Math.min(...werte) && d.max >= Math.max(...werte), `Achse ${d.min}..${d.max}`);
    await page.screenshot({ path: join(ordner, seite.replace(/[/ ]/g, '_') + '.png'), fullPage: true });
    const farben = await bandfarben(page, werte);
    farben.forEach((farbe, i) => {
      const p = punkte[Math.min(i, punkte.length - 1)];
      nahe(farbe, p.normal ? GRUEN : ROT, `${seite}: ${p.text} (${p.normal ? 'normal' : 'außerhalb'})`);
    });
  };
}

// Pages of several tests: every chart drawn, all on the same dates at the same places,
// with gaps where a test was not measured.
for (const { seite, beschriftungen: daten, diagramme } of JSON.parse(readFileSync(join(ordner, 'vergleiche.json'), 'utf8'))) {
  pruefungen[seite] = async (page) => {
    await page.waitForFunction((n) => window.Chart && Object.keys(Chart.instances).length === n, diagramme.length,
      { timeout: 10000 });
    await page.waitForFunction(() => Object.values(Chart.instances).every((c) => !c.animating)
      && !Chart.animationService.animations.length, null, { timeout: 10000 });
    await page.waitForTimeout(200);
    const gezeichnet = await page.evaluate(() => Object.values(Chart.instances)
      .sort((a, b) => a.canvas.id.localeCompare(b.canvas.id))
      .map((c) => ({
        id: c.canvas.id,
        beschriftungen: c.data.labels,
        werte: c.data.datasets[0].data,
        xs: c.getDatasetMeta(0).data.map((p) => p._model.x),
        oben: c.canvas.getBoundingClientRect().top,
      })));
    assert.equal(gezeichnet.length, diagramme.length);
    gezeichnet.forEach((d, k) => {
      assert.equal(d.id, `diagramm${k + 1}`);
      assert.deepEqual(d.beschriftungen, daten, `${d.id}: Daten`);
      assert.deepEqual(d.werte, diagramme[k], `${d.id}: Werte und Lücken`);
      d.xs.forEach((x, i) => assert.ok(Math.abs(x - gezeichnet[0].xs[i]) < 1,
        `${d.id}: ${daten[i]} bei x=${x} statt ${gezeichnet[0].xs[i]}`));
      if (k > 0) assert.ok(d.oben > gezeichnet[k - 1].oben, 'untereinander');
    });
    await page.screenshot({ path: join(ordner, 'vergleich.png'), fullPage: true });
  };
}

const profil = mkdtempSync(join(tmpdir(), 'veltaro-chromium-'));
let fehlgeschlagen = 0;
const context = await chromium.launchPersistentContext(profil, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
// Records the value labels: drawn in the curve colour of the pages (the first run's navy).
await context.addInitScript(() => {
  const fillText = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
    if (this.fillStyle === '#0000a0' && window.veltaroBeschriftungen) {
      const m = this.measureText(String(text));
      window.veltaroBeschriftungen.push({ text: String(text), links: x - m.width / 2, rechts: x + m.width / 2,
        oben: y - m.actualBoundingBoxAscent, unten: y + m.actualBoundingBoxDescent });
    }
    return fillText.call(this, text, x, y, ...rest);
  };
});
try {
  for (const [seite, pruefe] of Object.entries(pruefungen)) {
    const { page, fehler } = await oeffne(context, seite);
    try {
      await pruefe(page);
      assert.deepEqual(fehler, [], 'Fehler beim Laden');
      console.log(`ok   ${seite}`);
    } catch (e) {
      fehlgeschlagen++;
      console.error(`FEHLER ${seite}: ${e.message}`);
      if (fehler.length) console.error(fehler.join('\n'));
    }
    await page.close();
  }
} finally {
  await context.close();
  rmSync(profil, { recursive: true, force: true });
}
process.exit(fehlgeschlagen ? 1 : 0);
