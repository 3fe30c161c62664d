<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Lichtkurven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensterinhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl und Regler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info-Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten-Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenz-Lichtkurve SN 1990N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe und Legende</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk</name>
    <message>
        <source>Lichtkurven: Keine grafische Anzeige gefunden. Bitte auf einem Desktop starten (ohne Anzeige: QT_QPA_PLATFORM=offscreen).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::ClassCode</name>
    <message>
        <source>Code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassencode, wie ihn die Lehrkraft gegeben hat (sechs Zeichen):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Klassencode dieser Stunde ist %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::CommandLine</name>
    <message>
        <source>zeigt diese Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeigt die Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeigt die fünf unbekannten Supernovae dieses Klassencodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Argument „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: lichtkurven [Optionen]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Zeitdilatation in den Lichtkurven ferner Supernovae vom Typ Ia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazu die üblichen Optionen der Qt-Bibliothek, etwa -platform NAME oder -style NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe: lichtkurven --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hält die Werte aus Spektren zurück, bis alle fünf Supernovae übernommen sind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::Lab</name>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertungsseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernommene Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm der Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die übernommenen Werte sind noch nicht gespeichert. Vor dem Beenden speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven: Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z aus der Lichtkurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z aus Spektren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Werte: Supernova wählen, ihre Kurve auf die Referenzkurve legen und „Übernehmen“ klicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum Vergleich: Die Lichtkurven von 1504 Supernovae (Dark Energy Survey, 2024) ergeben b = %1 ± %2 (stat.) ± %3 (syst.). b = 1 heißt Zeitdilatation um 1 + z, b = 0 keine Zeitdilatation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 + z aus Spektren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 + z aus der Lichtkurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b = 1: Zeitdilatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b = 0: keine Zeitdilatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgleichskurve (1 + z)^b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigene Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: z = %2 übernommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine solche Tabelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile einer unbekannten Supernova nennt keinen Klassencode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier steht kein Klassencode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile nennt einen anderen Klassencode als die Zeilen davor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ an Stelle %2 gehört nicht zu einem Klassencode. Erlaubt sind die Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Klassencode hat 6 Zeichen, hier sind es %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Klassencode %1 bleibt für diese Stunde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile ist zu lang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile enthält Zeichen, die kein Text sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kopfzeile ist nicht die einer Tabelle dieses Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach der Kopfzeile folgt keine Zeile mit Werten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile hat nicht sechs Spalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier steht keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier steht keine ganze Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Supernova kennt das Programm nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Position liegt außerhalb ihres Reglers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Werte der Zeile passen nicht zueinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Tabelle dieses Programms. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Tabelle dieses Programms: Zeile %2. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine Tabelle dieses Programms: Zeile %2, Spalte %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte: %1, alle eigene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte: %1 (eigene: %2, aus Dateien: %3; Dateien: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lichtkurven-auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b = %1 (ein Punkt, kein Fehler)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte aus Spektren, Abweichungen und Ausgleichskurve erscheinen, sobald alle fünf Supernovae übernommen sind (noch %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernovae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist weder eine CSV-Tabelle noch eine OpenDocument-Tabelle, die das Programm lesen kann.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::LabDiagram</name>
    <message>
        <source>Auswertung: der Streckfaktor 1 + z aus der Lichtkurve über 1 + z aus Spektren, mit der Geraden der Zeitdilatation (b = 1) und der Linie ohne Zeitdilatation (b = 0). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Werte übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Werte: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bei </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> aus Spektren und </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> aus der Lichtkurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> von </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bis </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgleichskurve (1 + z)^b mit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> über </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung: der Streckfaktor 1 + z aus der Lichtkurve für jede übernommene Supernova. Die Werte aus Spektren und die Ausgleichskurve erscheinen, sobald alle fünf Supernovae übernommen sind. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: 1 + z aus der Lichtkurve </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::Overview</name>
    <message>
        <source>Klassenübersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Lehrerschlüssel: das Zeichen „%1“ an Stelle %2 gehört nicht dazu; erlaubt sind die Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Lehrerschlüssel: ein Lehrerschlüssel hat 12 Zeichen, hier sind es %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Dateien: „Dateien öffnen…“ öffnet die Tabellen, die die Schülerinnen und Schüler gespeichert haben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien: %1; Werte: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Dateien haben verschiedene Klassencodes: %1. Jeder Code hat seine eigenen unbekannten Supernovae; sie stehen getrennt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassencode der Dateien: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehrerschlüssel zum Klassencode %1: Abweichung = z aus der Lichtkurve − (w − 1), wobei w − 1 die Stauchung ist, bei der die rote Kurve genau auf der Referenzkurve liegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Lehrerschlüssel gehört zum Klassencode %1, den keine der Dateien hat: keine Abweichungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung: die Standardabweichung der Stichprobe, s = √(Σ(z − z̄)² / (n − 1)); bei nur einem Wert keine. Mittelwert und Streuung auf drei Stellen gerundet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne Klassencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gleicher Inhalt wie %1: zählt nur einmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je Supernova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittelwert von z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w − 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Abweichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte der Schülerinnen und Schüler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z aus der Lichtkurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung von w − 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klassenuebersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien öffnen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei herausnehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lehrerschlüssel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehrerschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::Page</name>
    <message>
        <source>Dieser Browser kann Lichtkurven nicht ausführen, weil ihm WebAssembly fehlt oder es abgeschaltet ist. Bitte öffnen Sie die Datei in einem aktuellen Browser (zum Beispiel Firefox, Chrome, Edge oder Safari).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven ist beendet. Sie können dieses Fenster jetzt schließen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven ist auf einen inneren Fehler gestoßen und kann nicht weiterlaufen. Bitte starten Sie es neu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbruch des Kerns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausnahme im Kern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungültiges Argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler der Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven ist beendet. Zurück zum Kurs kommen Sie über die Lernplattform: mit ihrem Knopf zum Verlassen der Aktivität oder über den Namen des Kurses oben auf der Seite.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::PagePictures</name>
    <message>
        <source>Daten: Quellen der Lichtkurven und Rotverschiebungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven von High-z-Supernovae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von den Supernovae des Typs Ia nimmt man an, dass sie alle im We|sent|li|chen auf die gleiche Weise ex|plo|die|ren. Ihre ab|ge|strahl|te Leis|tung folgt deshalb stets dem|sel|ben zeit|li|chen Ver|lauf. Man nennt sie darum oft „Stan|dard|ker|zen“; sie eig|nen sich sehr gut dazu, die Ent|fer|nun|gen fer|ner Ga|la|xi|en zu be|stim|men. Weil sich der Raum aus|dehnt, er|fah|ren die Licht|kur|ven sol|cher Super|no|vae bei ho|hem z eine Art Zeit|di|la|ta|tion: Pho|to|nen, die in einer be|stimm|ten zeit|li|chen Rei|hen|fol|ge aus|ge|sandt wer|den, er|rei|chen den Be|ob|ach|ter durch die Ex|pan|sion des Uni|ver|sums ver|zö|gert. Das führt zu einer schein|ba|ren Deh|nung der Zeit|ach|se um den Fak|tor z~+~1, wo|bei z die kos|mo|lo|gi|sche Rot|ver|schie|bung der Super|no|va be|zeich|net.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Pro|gramm er|mög|licht es, diese Deh|nung rück|gän|gig zu ma|chen, indem die Zeit|ach|se der Licht|kur|ven um den Fak|tor 1/(z~+~1) ge|staucht wird. Dazu las|sen sich die Licht|kur|ven sehr weit ent|fern|ter Super|no|vae über die Kurve einer sehr nahen Super|no|va (SN~1990N, z~=~0,003) schie|ben; mit einem Schie|be|reg|ler wird z so weit er|höht, bis die Kur|ven un|ge|fähr über|ein|an|der|lie|gen. Ein Ver|gleich mit den aus Spek|tren ge|won|ne|nen z-Wer|ten (Rot|ver|schie|bun|gen) zeigt, dass die Werte gut über|ein|stim|men – die Zeit|di|la|ta|tion in den Licht|kur|ven fer|ner Super|no|vae ist somit ein wei|te|rer wich|ti|ger Hin|weis auf die Ex|pan|sion des Uni|ver|sums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten für die Lichtkurven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotverschiebung z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus Spektren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten für die Lichtkurven stammen aus den in der Tabelle genannten wissenschaft|
lichen Veröffentlichungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus Gründen der Übersichtlichkeit sind die Fehlerbalken in der Zeichnung weggelassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle mit den Spalten %1, %2 (%3) und %4 %5, nach steigender Rotverschiebung geordnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; z = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rotverschiebungen aus Spektren zeigt die Auswertung, sobald alle fünf Supernovae übernommen sind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::Platform</name>
    <message>
        <source>Fortgesetzt mit 1 Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortgesetzt mit %1 Werten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand der Lernplattform unlesbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht an die Lernplattform gesendet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::PlotDescription</name>
    <message>
        <source>Lichtkurven-Diagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Referenz ist die Lichtkurve der nahen Supernova SN 1990N (z = %1): Helligkeit in mag über der Zeit in Tagen, gemessene Punkte blau, angepasste Kurve grün. Ihr Maximum liegt bei %2 Tagen und %3 mag; danach wird sie in %4 Tagen um 1 mag schwächer.</source>
        <extracomment>%1 is the z of SN 1990N, %2 and %3 the days and the magnitude of its maximum, %4 the days in which it fades by 1 mag.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenz-Lichtkurve allein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in Rot über der Referenz-Lichtkurve, mit %2 Messpunkten. Eingestellt ist z = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova %1 in Rot über der Referenz-Lichtkurve, mit %2 Messpunkten. Eingestellt ist z = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, außerhalb des Bildes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das rote Maximum liegt bei %1 Tagen und %2 mag%3, genau auf dem Maximum der Referenz.</source>
        <extracomment>%1 days, %2 magnitude; %3 is empty or says that the maximum lies outside the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zur gleichen Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tage später</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tage früher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gleich hell wie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mag schwächer als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mag heller als</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das rote Maximum liegt bei %1 Tagen und %2 mag%3, also %4 und %5 das Maximum der Referenz.</source>
        <extracomment>%1 days, %2 magnitude; %3 is empty or says that the maximum lies outside the picture; %4 says when against the reference&apos;s maximum, %5 how bright.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danach wird die rote Kurve in %1 Tagen um 1 mag schwächer, die Referenz in %2 Tagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die rote Kurve wird bis zu ihrem Ende nicht um 1 mag schwächer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die rote Zeichnung lässt sich im Diagramm ziehen; das Mausrad oder zwei Finger stauchen ihre Zeitachse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::TForm1</name>
    <message>
        <source>Helligkeitsverlauf der Supernova SN 1990N ( z = 0,003 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung: links &lt;--&gt; rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung: unten &lt;--&gt; oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stauchung der Zeitachse mit dem Faktor 1/(z+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotverschiebung z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referenz-Lichtkurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova SN 1997ck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova SN 1995K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova SN 2002fw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova SN 2002kd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova SN 2003eq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven-Team 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Lehrkräfte…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassencode…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernova A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernova B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernova C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernova D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernova E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::Task</name>
    <message>
        <source>Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der grünen Kurve von SN 1990N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die rote Kurve mit den drei Reglern oder durch Ziehen genau auf die grüne Kurve legen, dann „Übernehmen“ klicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernommen. Rechts die nächste Supernova wählen oder mit „Auswertung“ die Ergebnisse ansehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle fünf übernommen. Die „Auswertung“ zeigt: Liegen die Punkte auf der Geraden b = 1, ist die Zeit ferner Supernovae um den Faktor 1 + z gedehnt – Zeitdilatation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Kurve: %1 (ausgewählt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::Teachers</name>
    <message>
        <source>Für Lehrkräfte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit der Einstellung „Antworten zurückhalten“ zeigen die Daten-Seite und die Auswertung die Rotverschiebungen aus Spektren, die Abweichungen und die Ausgleichskurve erst, wenn alle fünf Supernovae übernommen sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für einen Start: lichtkurven --hold-back-answers
Für alle Starts auf diesem Rechner: die Datei /etc/xdg/lichtkurven/lichtkurven.conf mit den Zeilen
[lesson]
hold-back-answers=true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt: Die Antworten werden gezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt: Die Antworten werden zurückgehalten (eingestellt in %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt: Die Antworten werden zurückgehalten (eingestellt beim Start mit --hold-back-answers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leitfaden öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antworten zurückhalten, bis alle fünf Supernovae übernommen sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klassenkopie ist diese Seite als eine Datei, mit den gewählten Einstellungen darin. Geben Sie sie der Klasse; in ihr lassen sich die Einstellungen nicht ändern. Das SCORM-Paket trägt dieselbe Kopie für eine Lernplattform wie Moodle oder ILIAS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenkopie herunterladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lichtkurven-klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen sind in dieser Kopie fest: Die Antworten werden zurückgehalten, bis alle fünf Supernovae übernommen sind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen sind in dieser Kopie fest: Die Antworten werden gezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernovae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel der Lehrkraft:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassencode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie der Klasse den Klassencode und behalten Sie den Schlüssel für sich. Der Schlüssel ergibt den Code; der Code verrät den Schlüssel nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel für die Antworten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antworten für den Klassencode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z aus der Lichtkurve ist w − 1: das, was der Regler der Stauchung zeigt, wenn die rote Kurve genau über der Referenz liegt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antworten drucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antworten speichern…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkurven: Antworten der unbekannten Supernovae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lichtkurven-antworten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Klassencode bekommt das Programm für einen Start mit: lichtkurven --class-code CODE
Für alle Starts auf diesem Rechner: in der Datei /etc/xdg/lichtkurven/lichtkurven.conf im Abschnitt [lesson] die Zeile
class-code=CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solange hier ein Schlüssel steht, trägt die Klassenkopie seinen Klassencode – nur den Code, nie den Schlüssel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z aus der Lichtkurve (w − 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ an Stelle %2 gehört nicht in einen Schlüssel. Ein Schlüssel hat 12 Zeichen aus A bis Z ohne I und O und aus 2 bis 9; Leerzeichen und Striche zählen nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Schlüssel hat 12 Zeichen; eingegeben sind %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassenübersicht…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCORM-Paket herunterladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antworten zeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lk::render::Text</name>
    <message>
        <source>%1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 erwartet eine ganze Zahl, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 liegt außerhalb des Bereichs %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fehlt der Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Argument %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist mehr als einmal angegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Angabe %1 fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Supernova %1; bekannt sind %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 braucht einen Dateinamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild kann nicht als PNG in %1 geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild kann nicht als PNG kodiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild kann nicht auf die Standardausgabe geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe: lichtkurven-render --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--supernova BEZEICHNUNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine von %1;
auch klein oder ohne &quot;SN&quot; geschrieben, etwa 1997ck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontale Verschiebung, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikale Verschiebung, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stauchung, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, also z = S / 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o, --output DATEI.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Ausgabedatei; sie wird ersetzt, wenn es sie schon gibt;
&quot;-&quot; schreibt das Bild auf die Standardausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Version des Programms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: lichtkurven-render --supernova BEZEICHNUNG [--x X] [--y Y] [--stretch S] -o DATEI.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnet das Bild des Zeichenfelds (750 x 670 Pixel) für eine Supernova und die drei
Schieberegler-Stellungen, wie es das Programm zeigt, und speichert es als PNG-Datei.
Ohne --x, --y oder --stretch gilt die Startstellung des Reglers im Programm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Wert kann auch mit &quot;=&quot; angehängt werden, etwa --x=306.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel: lichtkurven-render --supernova &quot;SN 1997ck&quot; --stretch 50 -o plot.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--evaluation DATEI.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statt einer Supernova das Diagramm der Auswertung (600 x 420 Pixel)
mit den Werten der Tabelle, wie das Programm sie speichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--class DATEI.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dazu die Werte einer Klasse, wie sie &quot;Öffnen&quot; dazunimmt;
mehrmals möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       lichtkurven-render --evaluation DATEI.csv [--class DATEI.csv]... -o DATEI.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2 schließen einander aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--class-code CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Klassencode einer Klasse; --supernova nennt dann eine ihrer
unbekannten Supernovae, %1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--answer-key SCHLÜSSEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statt eines Bildes den Klassencode des Lehrerschlüssels und die Lösungen
seiner unbekannten Supernovae als Tabelle auf die Standardausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       lichtkurven-render --class-code CODE --supernova &quot;Unbekannte Supernova A&quot; [--x X] ... -o DATEI.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       lichtkurven-render --answer-key SCHLÜSSEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Klasse %1 hat keine Supernova %2; sie hat %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle kann nicht auf die Standardausgabe geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: das Zeichen %3 an Stelle %4 gehört nicht dazu; erlaubt sind die Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: ein Lehrerschlüssel hat 12 Zeichen, hier sind es %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: ein Klassencode hat 6 Zeichen, hier sind es %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder eine echte Supernova, wie %1 sie nennt, etwa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statt eines Bildes die Supernovae, die --supernova nennen kann, als
Tabelle auf die Standardausgabe: Name, Durchmusterung, z aus Spektren, Band,
seine effektive Wellenlänge in Å und die Zahl der Punkte; mit --class-code
auch die unbekannten der Klasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       lichtkurven-render --list-supernovae [--class-code CODE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die echten Supernovae nennt %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supernova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmusterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z aus Spektren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effektive Wellenlänge in Å</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
