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
    <message>
        <source>Aufgabe und Legende</source>
        <translation>Task and legend</translation>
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
    <name>lk::ClassCode</name>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Klassencode</source>
        <translation>Class code</translation>
    </message>
    <message>
        <source>Klassencode, wie ihn die Lehrkraft gegeben hat (sechs Zeichen):</source>
        <translation>Class code as the teacher gave it (six characters):</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Der Klassencode dieser Stunde ist %1.</source>
        <translation>The class code of this lesson is %1.</translation>
    </message>
</context>
<context>
    <name>lk::CommandLine</name>
    <message>
        <source>zeigt diese Hilfe</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>zeigt die Version</source>
        <translation>shows the version</translation>
    </message>
    <message>
        <source>zeigt die fünf unbekannten Supernovae dieses Klassencodes</source>
        <translation>shows the five unknown supernovae of this class code</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unbekanntes Argument „%1“.</source>
        <translation>Unknown argument “%1”.</translation>
    </message>
    <message>
        <source>Aufruf: lichtkurven [Optionen]</source>
        <translation>Usage: lichtkurven [options]</translation>
    </message>
    <message>
        <source>Zeigt die Zeitdilatation in den Lichtkurven ferner Supernovae vom Typ Ia.</source>
        <translation>Shows the time dilation in the light curves of distant Type Ia supernovae.</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Dazu die üblichen Optionen der Qt-Bibliothek, etwa -platform NAME oder -style NAME.</source>
        <translation>Besides, the usual options of the Qt library, such as -platform NAME or -style NAME.</translation>
    </message>
    <message>
        <source>Hilfe: lichtkurven --help</source>
        <translation>Help: lichtkurven --help</translation>
    </message>
    <message>
        <source>hält die Werte aus Spektren zurück, bis alle fünf Supernovae übernommen sind</source>
        <translation>holds back the values from spectra until all five supernovae are recorded</translation>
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
        <source>Die Zeile einer unbekannten Supernova nennt keinen Klassencode.</source>
        <translation>The row of an unknown supernova names no class code.</translation>
    </message>
    <message>
        <source>Hier steht kein Klassencode.</source>
        <translation>This is no class code.</translation>
    </message>
    <message>
        <source>Die Zeile nennt einen anderen Klassencode als die Zeilen davor.</source>
        <translation>The row names another class code than the rows before it.</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ an Stelle %2 gehört nicht zu einem Klassencode. Erlaubt sind die Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.</source>
        <translation>The character “%1” at position %2 does not belong to a class code. Allowed are the letters except I and O, the digits 2 to 9, spaces and dashes.</translation>
    </message>
    <message>
        <source>Ein Klassencode hat 6 Zeichen, hier sind es %1.</source>
        <translation>A class code has 6 characters, here there are %1.</translation>
    </message>
    <message>
        <source>Der Klassencode %1 bleibt für diese Stunde.</source>
        <translation>The class code %1 stays for this lesson.</translation>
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
    <message>
        <source>b = %1 (ein Punkt, kein Fehler)</source>
        <translation>b = %1 (one point, no error)</translation>
    </message>
    <message>
        <source>Werte aus Spektren, Abweichungen und Ausgleichskurve erscheinen, sobald alle fünf Supernovae übernommen sind (noch %1).</source>
        <translation>Values from spectra, deviations and the fitted curve appear once all five supernovae are recorded (%1 to go).</translation>
    </message>
    <message>
        <source>Supernovae</source>
        <translation>Supernovae</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Die Datei ist weder eine CSV-Tabelle noch eine OpenDocument-Tabelle, die das Programm lesen kann.</source>
        <translation>The file is neither a CSV table nor an OpenDocument spreadsheet that the program can read.</translation>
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
    <message>
        <source>Auswertung: der Streckfaktor 1 + z aus der Lichtkurve für jede übernommene Supernova. Die Werte aus Spektren und die Ausgleichskurve erscheinen, sobald alle fünf Supernovae übernommen sind. </source>
        <translation>Evaluation: the stretch factor 1 + z from the light curve for each recorded supernova. The values from spectra and the fitted curve appear once all five supernovae are recorded. </translation>
    </message>
    <message>
        <source>: 1 + z aus der Lichtkurve </source>
        <translation>: 1 + z from the light curve </translation>
    </message>
</context>
<context>
    <name>lk::Overview</name>
    <message>
        <source>Klassenübersicht</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Kein Lehrerschlüssel: das Zeichen „%1“ an Stelle %2 gehört nicht dazu; erlaubt sind die Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.</source>
        <translation>Not a teacher&apos;s key: the character “%1” at position %2 does not belong; allowed are the letters except I and O, the digits 2 to 9, spaces and dashes.</translation>
    </message>
    <message>
        <source>Kein Lehrerschlüssel: ein Lehrerschlüssel hat 12 Zeichen, hier sind es %1.</source>
        <translation>Not a teacher&apos;s key: a teacher&apos;s key has 12 symbols, here there are %1.</translation>
    </message>
    <message>
        <source>Noch keine Dateien: „Dateien öffnen…“ öffnet die Tabellen, die die Schülerinnen und Schüler gespeichert haben.</source>
        <translation>No files yet: “Open files…” opens the tables that the students saved.</translation>
    </message>
    <message>
        <source>Dateien: %1; Werte: %2.</source>
        <translation>Files: %1; values: %2.</translation>
    </message>
    <message>
        <source>Die Dateien haben verschiedene Klassencodes: %1. Jeder Code hat seine eigenen unbekannten Supernovae; sie stehen getrennt.</source>
        <translation>The files have different class codes: %1. Each code has its own unknown supernovae; they stand apart.</translation>
    </message>
    <message>
        <source>Klassencode der Dateien: %1.</source>
        <translation>Class code of the files: %1.</translation>
    </message>
    <message>
        <source>Lehrerschlüssel zum Klassencode %1: Abweichung = z aus der Lichtkurve − (w − 1), wobei w − 1 die Stauchung ist, bei der die rote Kurve genau auf der Referenzkurve liegt.</source>
        <translation>Teacher&apos;s key of the class code %1: deviation = z from the light curve − (w − 1), where w − 1 is the compression at which the red curve lies exactly on the reference curve.</translation>
    </message>
    <message>
        <source>Der Lehrerschlüssel gehört zum Klassencode %1, den keine der Dateien hat: keine Abweichungen.</source>
        <translation>The teacher&apos;s key belongs to the class code %1, which none of the files has: no deviations.</translation>
    </message>
    <message>
        <source>Streuung: die Standardabweichung der Stichprobe, s = √(Σ(z − z̄)² / (n − 1)); bei nur einem Wert keine. Mittelwert und Streuung auf drei Stellen gerundet.</source>
        <translation>Spread: the sample standard deviation, s = √(Σ(z − z̄)² / (n − 1)); none for a single value. Mean and spread rounded to three decimals.</translation>
    </message>
    <message>
        <source>ohne Klassencode</source>
        <translation>no class code</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klassencode</source>
        <translation>Class code</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>gleicher Inhalt wie %1: zählt nur einmal</source>
        <translation>same content as %1: counts once</translation>
    </message>
    <message>
        <source>Je Supernova</source>
        <translation>Per supernova</translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation>Supernova</translation>
    </message>
    <message>
        <source>Mittelwert von z</source>
        <translation>Mean of z</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>w − 1</source>
        <translation>w − 1</translation>
    </message>
    <message>
        <source>mittlere Abweichung</source>
        <translation>mean deviation</translation>
    </message>
    <message>
        <source>Werte der Schülerinnen und Schüler</source>
        <translation>The students&apos; values</translation>
    </message>
    <message>
        <source>z aus der Lichtkurve</source>
        <translation>z from the light curve</translation>
    </message>
    <message>
        <source>Abweichung von w − 1</source>
        <translation>deviation from w − 1</translation>
    </message>
    <message>
        <source>klassenuebersicht</source>
        <translation>class-overview</translation>
    </message>
    <message>
        <source>Dateien öffnen…</source>
        <translation>Open files…</translation>
    </message>
    <message>
        <source>Datei herausnehmen</source>
        <translation>Take file out</translation>
    </message>
    <message>
        <source>&amp;Lehrerschlüssel:</source>
        <translation>Teacher&apos;s &amp;key:</translation>
    </message>
    <message>
        <source>Lehrerschlüssel</source>
        <translation>Teacher&apos;s key</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
    <message>
        <source>Lichtkurven ist beendet. Zurück zum Kurs kommen Sie über die Lernplattform: mit ihrem Knopf zum Verlassen der Aktivität oder über den Namen des Kurses oben auf der Seite.</source>
        <translation>Lichtkurven has ended. To get back to the course, use the learning platform: its button for leaving the activity, or the course’s name at the top of the page.</translation>
    </message>
</context>
<context>
    <name>lk::PagePictures</name>
    <message>
        <source>Daten: Quellen der Lichtkurven und Rotverschiebungen</source>
        <translation>Data: sources of the light curves and redshifts</translation>
    </message>
    <message>
        <source>Lichtkurven von High-z-Supernovae</source>
        <translation>Light Curves of High-z Supernovae</translation>
    </message>
    <message>
        <source>Von den Supernovae des Typs Ia nimmt man an, dass sie alle im We|sent|li|chen auf die gleiche Weise ex|plo|die|ren. Ihre ab|ge|strahl|te Leis|tung folgt deshalb stets dem|sel|ben zeit|li|chen Ver|lauf. Man nennt sie darum oft „Stan|dard|ker|zen“; sie eig|nen sich sehr gut dazu, die Ent|fer|nun|gen fer|ner Ga|la|xi|en zu be|stim|men. Weil sich der Raum aus|dehnt, er|fah|ren die Licht|kur|ven sol|cher Super|no|vae bei ho|hem z eine Art Zeit|di|la|ta|tion: Pho|to|nen, die in einer be|stimm|ten zeit|li|chen Rei|hen|fol|ge aus|ge|sandt wer|den, er|rei|chen den Be|ob|ach|ter durch die Ex|pan|sion des Uni|ver|sums ver|zö|gert. Das führt zu einer schein|ba|ren Deh|nung der Zeit|ach|se um den Fak|tor z~+~1, wo|bei z die kos|mo|lo|gi|sche Rot|ver|schie|bung der Super|no|va be|zeich|net.</source>
        <translation>Type Ia su|per|novae are thought all to ex|plode in es|sen|tial|ly the same way. The power they ra|di|ate there|fore al|ways fol|lows the same course in time. For this rea|son they are often called “stan|dard can|dles”; they are very well suit|ed to find|ing the dis|tances of far-away gal|ax|ies. Be|cause space is ex|pand|ing, the light curves of such su|per|novae at high z un|der|go a kind of time di|la|tion: pho|tons that are sent out in a cer|tain or|der in time reach the ob|serv|er de|layed by the ex|pan|sion of the uni|verse. This leads to an ap|par|ent stretch|ing of the time axis by the fac|tor z~+~1, where z is the cos|mo|log|i|cal red|shift of the su|per|nova.</translation>
    </message>
    <message>
        <source>Das Pro|gramm er|mög|licht es, diese Deh|nung rück|gän|gig zu ma|chen, indem die Zeit|ach|se der Licht|kur|ven um den Fak|tor 1/(z~+~1) ge|staucht wird. Dazu las|sen sich die Licht|kur|ven sehr weit ent|fern|ter Super|no|vae über die Kurve einer sehr nahen Super|no|va (SN~1990N, z~=~0,003) schie|ben; mit einem Schie|be|reg|ler wird z so weit er|höht, bis die Kur|ven un|ge|fähr über|ein|an|der|lie|gen. Ein Ver|gleich mit den aus Spek|tren ge|won|ne|nen z-Wer|ten (Rot|ver|schie|bun|gen) zeigt, dass die Werte gut über|ein|stim|men – die Zeit|di|la|ta|tion in den Licht|kur|ven fer|ner Super|no|vae ist somit ein wei|te|rer wich|ti|ger Hin|weis auf die Ex|pan|sion des Uni|ver|sums.</source>
        <translation>The pro|gram makes it pos|si|ble to undo this stretch|ing by com|press|ing the time axis of the light curves by the fac|tor 1/(z~+~1). For this pur|pose the light curves of very dis|tant su|per|novae can be shift|ed over the curve of a very near su|per|nova (SN~1990N, z~=~0.003); with a slid|er, z is raised un|til the curves lie rough|ly on top of each oth|er. A com|par|i|son with the z val|ues ob|tained from spectra (red|shifts) shows that the val|ues agree well – the time di|la|tion in the light curves of dis|tant su|per|novae is thus a fur|ther im|por|tant in|di|ca|tion of the ex|pan|sion of the uni|verse.</translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation>Supernova</translation>
    </message>
    <message>
        <source>Daten für die Lichtkurven</source>
        <translation>Data for the light curves</translation>
    </message>
    <message>
        <source>Quellen</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Rotverschiebung z</source>
        <translation>Redshift z</translation>
    </message>
    <message>
        <source>aus Spektren</source>
        <translation>from spectra</translation>
    </message>
    <message>
        <source>Die Daten für die Lichtkurven stammen aus den in der Tabelle genannten wissenschaft|
lichen Veröffentlichungen.</source>
        <translation>The data for the light curves are taken from the scientific publications named in
the table.</translation>
    </message>
    <message>
        <source>Aus Gründen der Übersichtlichkeit sind die Fehlerbalken in der Zeichnung weggelassen.</source>
        <translation>For the sake of clarity, the error bars have been left out of the drawing.</translation>
    </message>
    <message>
        <source>Info: %1</source>
        <translation>Info: %1</translation>
    </message>
    <message>
        <source>Tabelle mit den Spalten %1, %2 (%3) und %4 %5, nach steigender Rotverschiebung geordnet.</source>
        <translation>Table with the columns %1, %2 (%3) and %4 %5, ordered by rising redshift.</translation>
    </message>
    <message>
        <source>%1: %2; z = %3.</source>
        <translation>%1: %2; z = %3.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Die Rotverschiebungen aus Spektren zeigt die Auswertung, sobald alle fünf Supernovae übernommen sind.</source>
        <translation>The evaluation shows the redshifts from spectra once all five supernovae are recorded.</translation>
    </message>
</context>
<context>
    <name>lk::Platform</name>
    <message>
        <source>Fortgesetzt mit 1 Wert</source>
        <translation>Resumed with 1 value</translation>
    </message>
    <message>
        <source>Fortgesetzt mit %1 Werten</source>
        <translation>Resumed with %1 values</translation>
    </message>
    <message>
        <source>Stand der Lernplattform unlesbar</source>
        <translation>Learning platform&apos;s state unreadable</translation>
    </message>
    <message>
        <source>Nicht an die Lernplattform gesendet</source>
        <translation>Not sent to the learning platform</translation>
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
        <source>%1 in Rot über der Referenz-Lichtkurve, mit %2 Messpunkten. Eingestellt ist z = %3.</source>
        <translation>%1 in red over the reference light curve, with %2 measured points. z is set to %3.</translation>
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
    <message>
        <source>Für Lehrkräfte…</source>
        <translation>For teachers…</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Unbekannt:</source>
        <translation>Unknown:</translation>
    </message>
    <message>
        <source>Klassencode…</source>
        <translation>Class code…</translation>
    </message>
    <message>
        <source>Unbekannte Supernova A</source>
        <translation>Unknown supernova A</translation>
    </message>
    <message>
        <source>Unbekannte Supernova B</source>
        <translation>Unknown supernova B</translation>
    </message>
    <message>
        <source>Unbekannte Supernova C</source>
        <translation>Unknown supernova C</translation>
    </message>
    <message>
        <source>Unbekannte Supernova D</source>
        <translation>Unknown supernova D</translation>
    </message>
    <message>
        <source>Unbekannte Supernova E</source>
        <translation>Unknown supernova E</translation>
    </message>
</context>
<context>
    <name>lk::Task</name>
    <message>
        <source>Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)</source>
        <translation>Blue points, green curve: SN 1990N (nearby, z = 0.003)</translation>
    </message>
    <message>
        <source>Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der grünen Kurve von SN 1990N.</source>
        <translation>Choose a supernova on the right. Its light curve then appears in red over the green curve of SN 1990N.</translation>
    </message>
    <message>
        <source>Die rote Kurve mit den drei Reglern oder durch Ziehen genau auf die grüne Kurve legen, dann „Übernehmen“ klicken.</source>
        <translation>Lay the red curve exactly on the green one with the three bars or by dragging it, then click “Record”.</translation>
    </message>
    <message>
        <source>Übernommen. Rechts die nächste Supernova wählen oder mit „Auswertung“ die Ergebnisse ansehen.</source>
        <translation>Recorded. Choose the next supernova on the right, or see the results with “Evaluation”.</translation>
    </message>
    <message>
        <source>Alle fünf übernommen. Die „Auswertung“ zeigt: Liegen die Punkte auf der Geraden b = 1, ist die Zeit ferner Supernovae um den Faktor 1 + z gedehnt – Zeitdilatation.</source>
        <translation>All five recorded. The “Evaluation” shows: if the points lie on the line b = 1, time for distant supernovae is stretched by the factor 1 + z – time dilation.</translation>
    </message>
    <message>
        <source>Rote Kurve: %1 (ausgewählt)</source>
        <translation>Red curve: %1 (chosen)</translation>
    </message>
</context>
<context>
    <name>lk::Teachers</name>
    <message>
        <source>Für Lehrkräfte</source>
        <translation>For teachers</translation>
    </message>
    <message>
        <source>Mit der Einstellung „Antworten zurückhalten“ zeigen die Daten-Seite und die Auswertung die Rotverschiebungen aus Spektren, die Abweichungen und die Ausgleichskurve erst, wenn alle fünf Supernovae übernommen sind.</source>
        <translation>With the setting “Hold back the answers” the data page and the evaluation show the redshifts from spectra, the deviations and the fitted curve only once all five supernovae are recorded.</translation>
    </message>
    <message>
        <source>Für einen Start: lichtkurven --hold-back-answers
Für alle Starts auf diesem Rechner: die Datei /etc/xdg/lichtkurven/lichtkurven.conf mit den Zeilen
[lesson]
hold-back-answers=true</source>
        <translation>For one start: lichtkurven --hold-back-answers
For every start on this computer: the file /etc/xdg/lichtkurven/lichtkurven.conf with the lines
[lesson]
hold-back-answers=true</translation>
    </message>
    <message>
        <source>Jetzt: Die Antworten werden gezeigt.</source>
        <translation>Now: the answers are shown.</translation>
    </message>
    <message>
        <source>Jetzt: Die Antworten werden zurückgehalten (eingestellt in %1).</source>
        <translation>Now: the answers are held back (set in %1).</translation>
    </message>
    <message>
        <source>Jetzt: Die Antworten werden zurückgehalten (eingestellt beim Start mit --hold-back-answers).</source>
        <translation>Now: the answers are held back (set at the start with --hold-back-answers).</translation>
    </message>
    <message>
        <source>Leitfaden öffnen</source>
        <translation>Open the guide</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Antworten zurückhalten, bis alle fünf Supernovae übernommen sind</source>
        <translation>Hold back the answers until all five supernovae are recorded</translation>
    </message>
    <message>
        <source>Die Klassenkopie ist diese Seite als eine Datei, mit den gewählten Einstellungen darin. Geben Sie sie der Klasse; in ihr lassen sich die Einstellungen nicht ändern. Das SCORM-Paket trägt dieselbe Kopie für eine Lernplattform wie Moodle oder ILIAS.</source>
        <translation>The class copy is this page as one file, with the chosen settings inside it. Give it to the class; its settings cannot be changed in it. The SCORM package carries the same copy for a learning platform such as Moodle or ILIAS.</translation>
    </message>
    <message>
        <source>Klassenkopie herunterladen</source>
        <translation>Download the class copy</translation>
    </message>
    <message>
        <source>lichtkurven-klasse</source>
        <translation>lichtkurven-class</translation>
    </message>
    <message>
        <source>Die Einstellungen sind in dieser Kopie fest: Die Antworten werden zurückgehalten, bis alle fünf Supernovae übernommen sind.</source>
        <translation>The settings are fixed in this copy: the answers are held back until all five supernovae are recorded.</translation>
    </message>
    <message>
        <source>Die Einstellungen sind in dieser Kopie fest: Die Antworten werden gezeigt.</source>
        <translation>The settings are fixed in this copy: the answers are shown.</translation>
    </message>
    <message>
        <source>Unbekannte Supernovae</source>
        <translation>Unknown supernovae</translation>
    </message>
    <message>
        <source>Neuer Schlüssel</source>
        <translation>New key</translation>
    </message>
    <message>
        <source>Schlüssel der Lehrkraft:</source>
        <translation>Teacher’s key:</translation>
    </message>
    <message>
        <source>Klassencode:</source>
        <translation>Class code:</translation>
    </message>
    <message>
        <source>Geben Sie der Klasse den Klassencode und behalten Sie den Schlüssel für sich. Der Schlüssel ergibt den Code; der Code verrät den Schlüssel nicht.</source>
        <translation>Give the class the class code and keep the key to yourself. The key makes the code; the code does not give away the key.</translation>
    </message>
    <message>
        <source>Schlüssel für die Antworten:</source>
        <translation>Key for the answers:</translation>
    </message>
    <message>
        <source>Antworten für den Klassencode %1</source>
        <translation>Answers for the class code %1</translation>
    </message>
    <message>
        <source>z aus der Lichtkurve ist w − 1: das, was der Regler der Stauchung zeigt, wenn die rote Kurve genau über der Referenz liegt.</source>
        <translation>z from the light curve is w − 1: what the compression bar shows when the red curve lies exactly over the reference.</translation>
    </message>
    <message>
        <source>Antworten drucken…</source>
        <translation>Print the answers…</translation>
    </message>
    <message>
        <source>Antworten speichern…</source>
        <translation>Save the answers…</translation>
    </message>
    <message>
        <source>Lichtkurven: Antworten der unbekannten Supernovae</source>
        <translation>Lichtkurven: answers for the unknown supernovae</translation>
    </message>
    <message>
        <source>lichtkurven-antworten</source>
        <translation>lichtkurven-answers</translation>
    </message>
    <message>
        <source>Den Klassencode bekommt das Programm für einen Start mit: lichtkurven --class-code CODE
Für alle Starts auf diesem Rechner: in der Datei /etc/xdg/lichtkurven/lichtkurven.conf im Abschnitt [lesson] die Zeile
class-code=CODE</source>
        <translation>The program takes the class code for one start with: lichtkurven --class-code CODE
For every start on this computer: in the file /etc/xdg/lichtkurven/lichtkurven.conf, in the section [lesson], the line
class-code=CODE</translation>
    </message>
    <message>
        <source>Solange hier ein Schlüssel steht, trägt die Klassenkopie seinen Klassencode – nur den Code, nie den Schlüssel.</source>
        <translation>While a key is shown here, the class copy carries its class code – only the code, never the key.</translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation>Supernova</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>z aus der Lichtkurve (w − 1)</source>
        <translation>z from the light curve (w − 1)</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ an Stelle %2 gehört nicht in einen Schlüssel. Ein Schlüssel hat 12 Zeichen aus A bis Z ohne I und O und aus 2 bis 9; Leerzeichen und Striche zählen nicht.</source>
        <translation>The character “%1” at position %2 does not belong in a key. A key has 12 symbols from A to Z without I and O and from 2 to 9; spaces and dashes do not count.</translation>
    </message>
    <message>
        <source>Ein Schlüssel hat 12 Zeichen; eingegeben sind %1.</source>
        <translation>A key has 12 symbols; %1 were typed.</translation>
    </message>
    <message>
        <source>Klassenübersicht…</source>
        <translation>Class overview…</translation>
    </message>
    <message>
        <source>SCORM-Paket herunterladen</source>
        <translation>Download the SCORM package</translation>
    </message>
    <message>
        <source>Antworten zeigen</source>
        <translation>Show the answers</translation>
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
    <message>
        <source>--class-code CODE</source>
        <translation>--class-code CODE</translation>
    </message>
    <message>
        <source>der Klassencode einer Klasse; --supernova nennt dann eine ihrer
unbekannten Supernovae, %1 bis %2</source>
        <translation>a class&apos;s class code; --supernova then names one of its
unknown supernovae, %1 to %2</translation>
    </message>
    <message>
        <source>--answer-key SCHLÜSSEL</source>
        <translation>--answer-key KEY</translation>
    </message>
    <message>
        <source>statt eines Bildes den Klassencode des Lehrerschlüssels und die Lösungen
seiner unbekannten Supernovae als Tabelle auf die Standardausgabe</source>
        <translation>instead of a picture the class code of the teacher&apos;s key and the answers
for its unknown supernovae, as a table on standard output</translation>
    </message>
    <message>
        <source>       lichtkurven-render --class-code CODE --supernova &quot;Unbekannte Supernova A&quot; [--x X] ... -o DATEI.png</source>
        <translation>       lichtkurven-render --class-code CODE --supernova &quot;Unknown supernova A&quot; [--x X] ... -o FILE.png</translation>
    </message>
    <message>
        <source>       lichtkurven-render --answer-key SCHLÜSSEL</source>
        <translation>       lichtkurven-render --answer-key KEY</translation>
    </message>
    <message>
        <source>Die Klasse %1 hat keine Supernova %2; sie hat %3.</source>
        <translation>The class %1 has no supernova %2; it has %3.</translation>
    </message>
    <message>
        <source>Die Tabelle kann nicht auf die Standardausgabe geschrieben werden.</source>
        <translation>The table cannot be written to standard output.</translation>
    </message>
    <message>
        <source>%1 %2: das Zeichen %3 an Stelle %4 gehört nicht dazu; erlaubt sind die Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.</source>
        <translation>%1 %2: the character %3 at position %4 does not belong there; allowed are the letters except I and O, the digits 2 to 9, spaces and dashes.</translation>
    </message>
    <message>
        <source>%1 %2: ein Lehrerschlüssel hat 12 Zeichen, hier sind es %3.</source>
        <translation>%1 %2: a teacher&apos;s key has 12 characters, this one has %3.</translation>
    </message>
    <message>
        <source>%1 %2: ein Klassencode hat 6 Zeichen, hier sind es %3.</source>
        <translation>%1 %2: a class code has 6 characters, this one has %3.</translation>
    </message>
    <message>
        <source>oder eine echte Supernova, wie %1 sie nennt, etwa %2</source>
        <translation>or a real supernova as %1 names it, such as %2</translation>
    </message>
    <message>
        <source>statt eines Bildes die Supernovae, die --supernova nennen kann, als
Tabelle auf die Standardausgabe: Name, Durchmusterung, z aus Spektren, Band,
seine effektive Wellenlänge in Å und die Zahl der Punkte; mit --class-code
auch die unbekannten der Klasse</source>
        <translation>instead of a picture the supernovae that --supernova can name, as a table
on standard output: name, survey, z from spectra, band, its effective
wavelength in Å and the number of points; with --class-code the class&apos;s
unknown ones too</translation>
    </message>
    <message>
        <source>       lichtkurven-render --list-supernovae [--class-code CODE]</source>
        <translation>       lichtkurven-render --list-supernovae [--class-code CODE]</translation>
    </message>
    <message>
        <source>Die echten Supernovae nennt %1.</source>
        <translation>%1 names the real supernovae.</translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation>Supernova</translation>
    </message>
    <message>
        <source>Durchmusterung</source>
        <translation>Survey</translation>
    </message>
    <message>
        <source>z aus Spektren</source>
        <translation>z from spectra</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>effektive Wellenlänge in Å</source>
        <translation>effective wavelength in Å</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
</context>
</TS>
