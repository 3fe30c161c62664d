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
    <name>lk::TForm1</name>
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
</TS>
