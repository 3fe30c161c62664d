<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Lichtkurven</source>
        <translation>Light Curves</translation>
    </message>
    <message>
        <source>Fensterinhalt</source>
        <translation>Window content</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Auswahl und Regler</source>
        <translation>Choice and controls</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Info-Seite</source>
        <translation>Info page</translation>
    </message>
    <message>
        <source>Daten-Seite</source>
        <translation>Data page</translation>
    </message>
    <message>
        <source>Referenz-Lichtkurve SN 1990N</source>
        <translation>Reference light curve SN 1990N</translation>
    </message>
</context>
<context>
    <name>lk</name>
    <message>
        <source>Lichtkurven: Keine grafische Anzeige gefunden. Bitte auf einem Desktop starten (ohne Anzeige: QT_QPA_PLATFORM=offscreen).
</source>
        <translation>Lichtkurven: No graphical display found. Please start the program on a desktop (without a display: QT_QPA_PLATFORM=offscreen).
</translation>
    </message>
    <message>
        <source>Lichtkurven</source>
        <translation>Light Curves</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>lk::Lab</name>
    <message>
        <source>Übernehmen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Auswertungsseite</source>
        <translation>Evaluation page</translation>
    </message>
    <message>
        <source>Übernommene Werte</source>
        <translation>Recorded values</translation>
    </message>
    <message>
        <source>Diagramm der Auswertung</source>
        <translation>Chart of the evaluation</translation>
    </message>
    <message>
        <source>Die übernommenen Werte sind noch nicht gespeichert. Vor dem Beenden speichern?</source>
        <translation>The recorded values have not been saved. Save them before ending?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden.</source>
        <translation>The file “%1” could not be read.</translation>
    </message>
    <message>
        <source>Lichtkurven: Auswertung</source>
        <translation>Light Curves: Evaluation</translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation>Supernova</translation>
    </message>
    <message>
        <source>z aus der Lichtkurve</source>
        <translation>z from the light curve</translation>
    </message>
    <message>
        <source>z aus Spektren</source>
        <translation>z from spectra</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Noch keine Werte: Supernova wählen, ihre Kurve auf die Referenzkurve legen und „Übernehmen“ klicken.</source>
        <translation>No values yet: choose a supernova, lay its curve on the reference curve and click “Record”.</translation>
    </message>
    <message>
        <source>Zum Vergleich: Die Lichtkurven von 1504 Supernovae (Dark Energy Survey, 2024) ergeben b = %1 ± %2 (stat.) ± %3 (syst.). b = 1 heißt Zeitdilatation um 1 + z, b = 0 keine Zeitdilatation.</source>
        <translation>For comparison: the light curves of 1504 supernovae (Dark Energy Survey, 2024) give b = %1 ± %2 (stat.) ± %3 (syst.). b = 1 means time dilation by 1 + z, b = 0 no time dilation.</translation>
    </message>
    <message>
        <source>1 + z aus Spektren</source>
        <translation>1 + z from spectra</translation>
    </message>
    <message>
        <source>1 + z aus der Lichtkurve</source>
        <translation>1 + z from the light curve</translation>
    </message>
    <message>
        <source>b = 1: Zeitdilatation</source>
        <translation>b = 1: time dilation</translation>
    </message>
    <message>
        <source>b = 0: keine Zeitdilatation</source>
        <translation>b = 0: no time dilation</translation>
    </message>
    <message>
        <source>Ausgleichskurve (1 + z)^b</source>
        <translation>Fitted curve (1 + z)^b</translation>
    </message>
    <message>
        <source>eigene Werte</source>
        <translation>own values</translation>
    </message>
    <message>
        <source>aus Dateien</source>
        <translation>from files</translation>
    </message>
    <message>
        <source>%1: z = %2 übernommen</source>
        <translation>%1: z = %2 recorded</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine solche Tabelle.</source>
        <translation>The file is too large for such a table.</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Zeile ist zu lang.</source>
        <translation>The line is too long.</translation>
    </message>
    <message>
        <source>Die Zeile enthält Zeichen, die kein Text sind.</source>
        <translation>The line holds characters that are not text.</translation>
    </message>
    <message>
        <source>Die Kopfzeile ist nicht die einer Tabelle dieses Programms.</source>
        <translation>The header line is not that of a table of this program.</translation>
    </message>
    <message>
        <source>Nach der Kopfzeile folgt keine Zeile mit Werten.</source>
        <translation>No line of values follows the header line.</translation>
    </message>
    <message>
        <source>Die Zeile hat nicht sechs Spalten.</source>
        <translation>The line does not have six columns.</translation>
    </message>
    <message>
        <source>Hier steht keine Zahl.</source>
        <translation>This is not a number.</translation>
    </message>
    <message>
        <source>Hier steht keine ganze Zahl.</source>
        <translation>This is not a whole number.</translation>
    </message>
    <message>
        <source>Diese Supernova kennt das Programm nicht.</source>
        <translation>The program does not know this supernova.</translation>
    </message>
    <message>
        <source>Die Position liegt außerhalb ihres Reglers.</source>
        <translation>The position lies outside the range of its scroll bar.</translation>
    </message>
    <message>
        <source>Die Werte der Zeile passen nicht zueinander.</source>
        <translation>The values of the line do not agree with each other.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Tabelle dieses Programms. %4</source>
        <translation>The file “%1” is not a table of this program. %4</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Tabelle dieses Programms: Zeile %2. %4</source>
        <translation>The file “%1” is not a table of this program: line %2. %4</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Tabelle dieses Programms: Zeile %2, Spalte %3. %4</source>
        <translation>The file “%1” is not a table of this program: line %2, column %3. %4</translation>
    </message>
    <message>
        <source>Punkte: %1, alle eigene</source>
        <translation>Points: %1, all own</translation>
    </message>
    <message>
        <source>Punkte: %1 (eigene: %2, aus Dateien: %3; Dateien: %4)</source>
        <translation>Points: %1 (own: %2, from files: %3; files: %4)</translation>
    </message>
    <message>
        <source>lichtkurven-auswertung</source>
        <translation>light-curves-evaluation</translation>
    </message>
</context>
<context>
    <name>lk::LabDiagram</name>
    <message>
        <source>Auswertung: der Streckfaktor 1 + z aus der Lichtkurve über 1 + z aus Spektren, mit der Geraden der Zeitdilatation (b = 1) und der Linie ohne Zeitdilatation (b = 0). </source>
        <translation>Evaluation: the stretch factor 1 + z from the light curve against 1 + z from spectra, with the line of time dilation (b = 1) and the line of no time dilation (b = 0). </translation>
    </message>
    <message>
        <source>Noch keine Werte übernommen.</source>
        <translation>No values recorded yet.</translation>
    </message>
    <message>
        <source>Eigene Werte: </source>
        <translation>Own values: </translation>
    </message>
    <message>
        <source> bei </source>
        <translation> at </translation>
    </message>
    <message>
        <source> aus Spektren und </source>
        <translation> from spectra and </translation>
    </message>
    <message>
        <source> aus der Lichtkurve</source>
        <translation> from the light curve</translation>
    </message>
    <message>
        <source>Aus </source>
        <translation>From </translation>
    </message>
    <message>
        <source> Datei</source>
        <translation> file</translation>
    </message>
    <message>
        <source> Dateien</source>
        <translation> files</translation>
    </message>
    <message>
        <source> Punkt</source>
        <translation> point</translation>
    </message>
    <message>
        <source> Punkte</source>
        <translation> points</translation>
    </message>
    <message>
        <source> von </source>
        <translation> from </translation>
    </message>
    <message>
        <source> bis </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Ausgleichskurve (1 + z)^b mit </source>
        <translation>Fitted curve (1 + z)^b with </translation>
    </message>
    <message>
        <source> über </source>
        <translation> over </translation>
    </message>
</context>
<context>
    <name>lk::Page</name>
    <message>
        <source>Dieser Browser kann Lichtkurven nicht ausführen, weil ihm WebAssembly fehlt oder es abgeschaltet ist. Bitte öffnen Sie die Datei in einem aktuellen Browser (zum Beispiel Firefox, Chrome, Edge oder Safari).</source>
        <translation>This browser cannot run Lichtkurven because it lacks WebAssembly or has it switched off. Please open the file in a current browser (for example Firefox, Chrome, Edge or Safari).</translation>
    </message>
    <message>
        <source>Lichtkurven ist beendet. Sie können dieses Fenster jetzt schließen.</source>
        <translation>Lichtkurven has ended. You can close this window now.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Lichtkurven ist auf einen inneren Fehler gestoßen und kann nicht weiterlaufen. Bitte starten Sie es neu.</source>
        <translation>Lichtkurven has run into an internal error and cannot go on. Please start it again.</translation>
    </message>
    <message>
        <source>Abbruch des Kerns</source>
        <translation>the core aborted</translation>
    </message>
    <message>
        <source>Ausnahme im Kern</source>
        <translation>exception in the core</translation>
    </message>
    <message>
        <source>ungültiges Argument</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>Fehler der Seite</source>
        <translation>error of the page</translation>
    </message>
</context>
<context>
    <name>lk::PagePictures</name>
    <message>
        <source>Info: Lichtkurven von High-z-Supernovae</source>
        <translation>Info: Light Curves of High-z Supernovae</translation>
    </message>
    <message>
        <source>Lichtkurven von High-z-Supernovae.
Von den Supernovae des Typs Ia nimmt man an, dass sie alle im Wesentlichen auf die gleiche Weise explodieren. Ihre abgestrahlte Leistung folgt deshalb stets demselben zeitlichen Verlauf. Man nennt sie darum oft „Standardkerzen“; sie eignen sich sehr gut dazu, die Entfernungen ferner Galaxien zu bestimmen. Weil sich der Raum ausdehnt, erfahren die Lichtkurven solcher Supernovae bei hohem z eine Art Zeitdilatation: Photonen, die in einer bestimmten zeitlichen Reihenfolge ausgesandt werden, erreichen den Beobachter durch die Expansion des Universums verzögert. Das führt zu einer scheinbaren Dehnung der Zeitachse um den Faktor z + 1, wobei z die kosmologische Rotverschiebung der Supernova bezeichnet.
Das Programm ermöglicht es, diese Dehnung rückgängig zu machen, indem die Zeitachse der Lichtkurven um den Faktor 1/(z + 1) gestaucht wird. Dazu lassen sich die Lichtkurven sehr weit entfernter Supernovae über die Kurve einer sehr nahen Supernova (SN 1990N, z = 0,003) schieben; mit einem Schieberegler wird z so weit erhöht, bis die Kurven ungefähr übereinanderliegen. Ein Vergleich mit den aus Spektren gewonnenen z-Werten (Rotverschiebungen) zeigt, dass die Werte gut übereinstimmen – die Zeitdilatation in den Lichtkurven ferner Supernovae ist somit ein weiterer wichtiger Hinweis auf die Expansion des Universums.</source>
        <translation>Light Curves of High-z Supernovae.
Type Ia supernovae are thought all to explode in essentially the same way. The power they radiate therefore always follows the same course in time. For this reason they are often called “standard candles”; they are very well suited to finding the distances of far-away galaxies. Because space is expanding, the light curves of such supernovae at high z undergo a kind of time dilation: photons that are sent out in a certain order in time reach the observer delayed by the expansion of the universe. This leads to an apparent stretching of the time axis by the factor z + 1, where z is the cosmological redshift of the supernova.
The program makes it possible to undo this stretching by compressing the time axis of the light curves by the factor 1/(z + 1). For this purpose the light curves of very distant supernovae can be shifted over the curve of a very near supernova (SN 1990N, z = 0.003); with a slider, z is raised until the curves lie roughly on top of each other. A comparison with the z values obtained from spectra (redshifts) shows that the values agree well – the time dilation in the light curves of distant supernovae is thus a further important indication of the expansion of the universe.</translation>
    </message>
    <message>
        <source>Daten: Quellen der Lichtkurven und Rotverschiebungen</source>
        <translation>Data: sources of the light curves and redshifts</translation>
    </message>
    <message>
        <source>Tabelle mit den Spalten Supernova, Daten für die Lichtkurven (Quellen) und Rotverschiebung z aus Spektren, nach steigender Rotverschiebung geordnet.
SN 1990N: Lira, P. et al. 1998, AJ 115, 234; z = 0,003.
SN 1995K: Leibundgut, B. et al. 1996, ApJ 466, L21; z = 0,478.
SN 2002kd: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0,735.
SN 2003eq: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0,84.
SN 1997ck: Garnavich, P. M. et al. 1998, ApJ 493, L53; z = 0,97.
SN 2002fw: Riess, A. G. et al. 2004, ApJ 607, 665; z = 1,30.
Die Daten für die Lichtkurven stammen aus den in der Tabelle genannten wissenschaftlichen Veröffentlichungen. Aus Gründen der Übersichtlichkeit sind die Fehlerbalken in der Zeichnung weggelassen.</source>
        <translation>Table with the columns Supernova, Data for the light curves (Sources) and Redshift z from spectra, ordered by rising redshift.
SN 1990N: Lira, P. et al. 1998, AJ 115, 234; z = 0.003.
SN 1995K: Leibundgut, B. et al. 1996, ApJ 466, L21; z = 0.478.
SN 2002kd: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0.735.
SN 2003eq: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0.84.
SN 1997ck: Garnavich, P. M. et al. 1998, ApJ 493, L53; z = 0.97.
SN 2002fw: Riess, A. G. et al. 2004, ApJ 607, 665; z = 1.30.
The data for the light curves are taken from the scientific publications named in the table. For the sake of clarity, the error bars have been left out of the drawing.</translation>
    </message>
</context>
<context>
    <name>lk::PlotDescription</name>
    <message>
        <source>Lichtkurven-Diagramm</source>
        <translation>Light curve chart</translation>
    </message>
    <message>
        <source>Die Referenz ist die Lichtkurve der nahen Supernova SN 1990N (z = %1): Helligkeit in mag über der Zeit in Tagen, gemessene Punkte blau, angepasste Kurve grün. Ihr Maximum liegt bei %2 Tagen und %3 mag; danach wird sie in %4 Tagen um 1 mag schwächer.</source>
        <extracomment>%1 is the z of SN 1990N, %2 and %3 the days and the magnitude of its maximum, %4 the days in which it fades by 1 mag.</extracomment>
        <translation>The reference is the light curve of the nearby supernova SN 1990N (z = %1): brightness in mag over time in days, measured points blue, fitted curve green. Its maximum lies at %2 days and %3 mag; after it, it fades by 1 mag in %4 days.</translation>
    </message>
    <message>
        <source>Referenz-Lichtkurve allein.</source>
        <translation>Reference light curve alone.</translation>
    </message>
    <message>
        <source>Supernova %1 in Rot über der Referenz-Lichtkurve, mit %2 Messpunkten. Eingestellt ist z = %3.</source>
        <translation>Supernova %1 in red over the reference light curve, with %2 measured points. z is set to %3.</translation>
    </message>
    <message>
        <source>, außerhalb des Bildes</source>
        <translation>, outside the picture</translation>
    </message>
    <message>
        <source>Das rote Maximum liegt bei %1 Tagen und %2 mag%3, genau auf dem Maximum der Referenz.</source>
        <extracomment>%1 days, %2 magnitude; %3 is empty or says that the maximum lies outside the picture.</extracomment>
        <translation>The red maximum lies at %1 days and %2 mag%3, exactly on the reference&apos;s maximum.</translation>
    </message>
    <message>
        <source>zur gleichen Zeit</source>
        <translation>at the same time</translation>
    </message>
    <message>
        <source>%1 Tage später</source>
        <translation>%1 days later</translation>
    </message>
    <message>
        <source>%1 Tage früher</source>
        <translation>%1 days earlier</translation>
    </message>
    <message>
        <source>gleich hell wie</source>
        <translation>as bright as</translation>
    </message>
    <message>
        <source>%1 mag schwächer als</source>
        <translation>%1 mag fainter than</translation>
    </message>
    <message>
        <source>%1 mag heller als</source>
        <translation>%1 mag brighter than</translation>
    </message>
    <message>
        <source>Das rote Maximum liegt bei %1 Tagen und %2 mag%3, also %4 und %5 das Maximum der Referenz.</source>
        <extracomment>%1 days, %2 magnitude; %3 is empty or says that the maximum lies outside the picture; %4 says when against the reference&apos;s maximum, %5 how bright.</extracomment>
        <translation>The red maximum lies at %1 days and %2 mag%3, that is %4 and %5 the reference&apos;s maximum.</translation>
    </message>
    <message>
        <source>Danach wird die rote Kurve in %1 Tagen um 1 mag schwächer, die Referenz in %2 Tagen.</source>
        <translation>After it, the red curve fades by 1 mag in %1 days, the reference in %2 days.</translation>
    </message>
    <message>
        <source>Die rote Kurve wird bis zu ihrem Ende nicht um 1 mag schwächer.</source>
        <translation>The red curve does not fade by 1 mag before its end.</translation>
    </message>
    <message>
        <source>Die rote Zeichnung lässt sich im Diagramm ziehen; das Mausrad oder zwei Finger stauchen ihre Zeitachse.</source>
        <translation>The red drawing can be dragged on the chart; the mouse wheel or two fingers squeeze its time axis.</translation>
    </message>
</context>
<context>
    <name>lk::TForm1</name>
    <message>
        <source>Helligkeitsverlauf der Supernova SN 1990N ( z = 0,003 )</source>
        <translation>Light curve of the supernova SN&#xa0;1990N&#xa0;(&#xa0;z&#xa0;=&#xa0;0.003&#xa0;)</translation>
    </message>
    <message>
        <source>Verschiebung: links &lt;--&gt; rechts</source>
        <translation>Shift: left &lt;--&gt; right</translation>
    </message>
    <message>
        <source>Verschiebung: unten &lt;--&gt; oben</source>
        <translation>Shift: down &lt;--&gt; up</translation>
    </message>
    <message>
        <source>Stauchung der Zeitachse mit dem Faktor 1/(z+1)</source>
        <translation>Compression of the time axis by the factor 1/(z+1)</translation>
    </message>
    <message>
        <source>Rotverschiebung z</source>
        <translation>Redshift z</translation>
    </message>
    <message>
        <source>Referenz-Lichtkurve</source>
        <translation>Reference light curve</translation>
    </message>
    <message>
        <source>Supernova SN 1997ck</source>
        <translation>Supernova SN 1997ck</translation>
    </message>
    <message>
        <source>Supernova SN 1995K</source>
        <translation>Supernova SN 1995K</translation>
    </message>
    <message>
        <source>Supernova SN 2002fw</source>
        <translation>Supernova SN 2002fw</translation>
    </message>
    <message>
        <source>Supernova SN 2002kd</source>
        <translation>Supernova SN 2002kd</translation>
    </message>
    <message>
        <source>Supernova SN 2003eq</source>
        <translation>Supernova SN 2003eq</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lichtkurven-Team 2026</source>
        <translation>Lichtkurven team 2026</translation>
    </message>
</context>
<context>
    <name>lk::render::Text</name>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 erwartet eine ganze Zahl, nicht %2.</source>
        <translation>%1 expects a whole number, not %2.</translation>
    </message>
    <message>
        <source>%1 %2 liegt außerhalb des Bereichs %3.</source>
        <translation>%1 %2 lies outside the range %3.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>%1 fehlt der Wert.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>Unbekanntes Argument %1.</source>
        <translation>Unknown argument %1.</translation>
    </message>
    <message>
        <source>%1 ist mehr als einmal angegeben.</source>
        <translation>%1 is given more than once.</translation>
    </message>
    <message>
        <source>Die Angabe %1 fehlt.</source>
        <translation>The option %1 is missing.</translation>
    </message>
    <message>
        <source>Unbekannte Supernova %1; bekannt sind %2.</source>
        <translation>Unknown supernova %1; the known ones are %2.</translation>
    </message>
    <message>
        <source>%1 braucht einen Dateinamen.</source>
        <translation>%1 needs a file name.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2.</source>
        <translation>The file %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht als PNG in %1 geschrieben werden.</source>
        <translation>The picture cannot be written as PNG to %1.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht als PNG kodiert werden.</source>
        <translation>The picture cannot be encoded as PNG.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht auf die Standardausgabe geschrieben werden.</source>
        <translation>The picture cannot be written to standard output.</translation>
    </message>
    <message>
        <source>Hilfe: lichtkurven-render --help</source>
        <translation>Help: lichtkurven-render --help</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>start: %1</translation>
    </message>
    <message>
        <source>--supernova BEZEICHNUNG</source>
        <translation>--supernova NAME</translation>
    </message>
    <message>
        <source>eine von %1;
auch klein oder ohne &quot;SN&quot; geschrieben, etwa 1997ck</source>
        <translation>one of %1;
also in small letters or without &quot;SN&quot;, such as 1997ck</translation>
    </message>
    <message>
        <source>horizontale Verschiebung, %1</source>
        <translation>horizontal shift, %1</translation>
    </message>
    <message>
        <source>vertikale Verschiebung, %1</source>
        <translation>vertical shift, %1</translation>
    </message>
    <message>
        <source>Stauchung, %1</source>
        <translation>compression, %1</translation>
    </message>
    <message>
        <source>, also z = S / 100</source>
        <translation>, so z = S / 100</translation>
    </message>
    <message>
        <source>-o, --output DATEI.png</source>
        <translation>-o, --output FILE.png</translation>
    </message>
    <message>
        <source>die Ausgabedatei; sie wird ersetzt, wenn es sie schon gibt;
&quot;-&quot; schreibt das Bild auf die Standardausgabe</source>
        <translation>the output file; it is replaced if it exists already;
&quot;-&quot; writes the picture to standard output</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>die Version des Programms</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>Aufruf: lichtkurven-render --supernova BEZEICHNUNG [--x X] [--y Y] [--stretch S] -o DATEI.png</source>
        <translation>Usage: lichtkurven-render --supernova NAME [--x X] [--y Y] [--stretch S] -o FILE.png</translation>
    </message>
    <message>
        <source>Zeichnet das Bild des Zeichenfelds (750 x 670 Pixel) für eine Supernova und die drei
Schieberegler-Stellungen, wie es das Programm zeigt, und speichert es als PNG-Datei.
Ohne --x, --y oder --stretch gilt die Startstellung des Reglers im Programm.</source>
        <translation>Draws the picture of the plot area (750 x 670 pixels) for a supernova and the three
slider positions, as the program shows it, and saves it as a PNG file.
Without --x, --y or --stretch the slider keeps its start position in the program.</translation>
    </message>
    <message>
        <source>Ein Wert kann auch mit &quot;=&quot; angehängt werden, etwa --x=306.</source>
        <translation>A value can also be attached with &quot;=&quot;, such as --x=306.</translation>
    </message>
    <message>
        <source>Beispiel: lichtkurven-render --supernova &quot;SN 1997ck&quot; --stretch 50 -o plot.png</source>
        <translation>Example: lichtkurven-render --supernova &quot;SN 1997ck&quot; --stretch 50 -o plot.png</translation>
    </message>
    <message>
        <source>--evaluation DATEI.csv</source>
        <translation>--evaluation FILE.csv</translation>
    </message>
    <message>
        <source>statt einer Supernova das Diagramm der Auswertung (600 x 420 Pixel)
mit den Werten der Tabelle, wie das Programm sie speichert</source>
        <translation>instead of a supernova the evaluation diagram (600 x 420 pixels)
with the values of the table, as the program saves it</translation>
    </message>
    <message>
        <source>--class DATEI.csv</source>
        <translation>--class FILE.csv</translation>
    </message>
    <message>
        <source>dazu die Werte einer Klasse, wie sie &quot;Öffnen&quot; dazunimmt;
mehrmals möglich</source>
        <translation>besides them the values of a class, as &quot;Open&quot; adds them;
may be given more than once</translation>
    </message>
    <message>
        <source>       lichtkurven-render --evaluation DATEI.csv [--class DATEI.csv]... -o DATEI.png</source>
        <translation>       lichtkurven-render --evaluation FILE.csv [--class FILE.csv]... -o FILE.png</translation>
    </message>
    <message>
        <source>%1 und %2 schließen einander aus.</source>
        <translation>%1 and %2 cannot be used together.</translation>
    </message>
</context>
</TS>
