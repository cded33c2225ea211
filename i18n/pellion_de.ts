<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>Straight Flush</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>Vierling</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>Full House</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>Flush</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>Straße</translation>
        </message>
        <message>
            <source>set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>Drilling</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>Zwei Paare</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>Top Pair</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>Overpair</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>mittleres Paar</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>unteres Paar</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>trockenes Paar</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>Flush-Draw</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>verpasster Flush-Draw</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>beidseitiger Straßen-Draw</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>verpasster beidseitiger Straßen-Draw</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>Gutshot</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>verpasster Gutshot</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>Backdoor-Flush-Draw</translation>
        </message>
        <message>
            <source>air</source>
            <translation>Luft</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Wird gestartet...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Nicht bereit: zuerst ein gültiges Board eingeben</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Nicht bereit: in beiden Ranges mindestens eine Hand wählen</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Nicht bereit: Einsatzgrößen für OOP und IP ausfüllen</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>Nicht genug Arbeitsspeicher zum Lösen (auch nach dem Verwerfen früherer Ergebnisse)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Läuft bereits</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Wird abgebrochen...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | Iter. %2 | Expl.≈%3 | EV(OOP)=%4 EV(IP)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Lösen fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Keine vorherige Lösungskonfiguration (zuerst einmal lösen)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>Ungültige oder nicht lokale Dateiadresse</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Leerer Dateipfad</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Datei konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Datei konnte nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Datei konnte nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>Ungültiges JSON</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Unbekanntes Projektformat</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Nicht unterstützte Projektversion</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Projekt geladen (%1 Strategieknoten, %2 Kombo-Knoten)</translation>
        </message>
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>Das Projekt konnte nicht in JSON umgewandelt werden</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>keine reguläre Datei</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>Datei konnte nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>Das Projekt ist zu groß zum Speichern: Eine Projektdatei darf höchstens %1 MB umfassen.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>„%1“ ist keine Größe</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>„%1“ ist nur als Raise-Größe möglich</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>Der Spot hat keinen Baum zum Lösen</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>Die Ergebnisse des Projekts sind beschädigt: "%1" hat den falschen Typ.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>Die Ergebnisse des Projekts sind beschädigt: "%1" darf nicht %2 sein.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Der Ergebnisbaum des Projekts ist beschädigt: bei Knoten %1 fehlt "%2" oder hat den falschen Typ.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>Der Ergebnisbaum des Projekts ist beschädigt: Knoten %1 darf nicht "%2" %3 haben.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>Der Ergebnisbaum des Projekts ist beschädigt: Knoten %1 verweist auf Knoten %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Die vorherige Lösung wird beendet …</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>Die vorherige Lösung ist noch nicht beendet. Gleich noch einmal starten.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>„%1“ lässt sich nicht als ganze Zahl lesen</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>„%1“ lässt sich nicht als Zahl lesen</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Einsatzgrößen: ungültige Angabe „%1“</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Ungültige Prozent-Range „%1“ (erwartet wie „50%“)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Spielbaum zu groß: mehr als %1 Knoten</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Spielbaum zu tief: mehr als %1 Ebenen</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Ein Gewicht in einer Range ist keine Zahl</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>Das Board braucht mindestens einen Flop (6 Zeichen, z. B. AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>Der Start-Pot muss über null liegen</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>Der effektive Stack darf nicht negativ sein</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>Pot und Stacks überschreiten den Chip-Bereich</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>Der ICM-Modus braucht die Stacks von OOP und IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>Der ICM-Modus braucht Auszahlungen</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>Der ICM-Modus braucht Stacks für alle bezahlten Plätze</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>ICM-Stacks dürfen nicht negativ sein</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>ICM-Stacks überschreiten den Chip-Bereich</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Unbekannte Straße</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Einsatzgrößen: ungültige Angabe „%“. Zahlen wie „33, 75“ oder „33%, 75%“ verwenden</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>Die ganze Zahl liegt außerhalb des zulässigen Bereichs</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>Die Zahl der Straßen einer geometrischen Größe muss positiv sein</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>Ein Raise-Limit gilt nur für Raises</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>Ein Raise-Limit muss auf „r“ enden</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>Ein Raise-Limit muss positiv sein</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Leere Einsatzgröße</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Ein relativer Raise (x) ist hier nicht erlaubt</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Ein relativer Raise muss größer als 1.0x sein</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>Die Range eines Spielers ist leer, sobald die Board-Karten herausfallen</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Ungültige Länge eines Kombo-Musters</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>Der erste Rang muss &gt;= dem zweiten sein</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>Doppelte Karten sind nicht erlaubt</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Leere Kombo</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Ungültiges Suited/Offsuit-Kürzel</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>Ein Paar kann kein Suited/Offsuit-Kürzel haben</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Ein Paar kann nicht suited oder offsuit sein</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>Die Gewichtsangabe ist leer</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>Die Gewichtsangabe enthält ungültige Zeichen</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>Das Gewicht muss in [0, 1] liegen</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>Suited und offsuit in einem Bereich gemischt</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Nicht unterstützter Range-Ausdruck</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Am Ende wird ein „+“ erwartet</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Range-Ausdruck fehlt</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>Die Karten müssen verschieden sein</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>Die Flop-Karten müssen angegeben sein</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>Der Flop enthält eine Karte, die es im gewählten Deck nicht gibt</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>Die Flop-Karten müssen verschieden sein</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>Die Turn-Karte gibt es im gewählten Deck nicht</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>Die Turn-Karte liegt schon auf dem Flop</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>Die River-Karte gibt es im gewählten Deck nicht</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>Die River-Karte liegt schon auf dem Board</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>Ohne Turn kann kein River kommen</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Ungültiges Rangzeichen</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Ungültiges Farbzeichen</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Eine Karte besteht aus zwei Zeichen</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>Der Flop muss genau drei Karten enthalten</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>Eine Starthand kann keine Karte doppelt enthalten</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>Die Ergebnisse des Projekts sind beschädigt: "%1" fehlt.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>Der Ergebnisbaum des Projekts ist beschädigt: er hat keine Knoten.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>Die Lösungseinstellungen des Projekts lassen sich nicht lösen: %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Die gespeicherten Knoten des Projekts sind beschädigt: bei Knoten %1 fehlt "%2" oder hat den falschen Typ.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>Die gespeicherten Knoten des Projekts sind beschädigt: Knoten %1 darf nicht "%2" %3 haben.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>Die Lösungseinstellungen des Projekts sind beschädigt: „%1“ (%2) hat den falschen Typ.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>Die Lösungseinstellungen des Projekts sind beschädigt: „%1“ (%2) darf nicht %3 sein.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>Die Lösungseinstellungen des Projekts sind beschädigt: „%1“ (%2) darf nicht %3 sein (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>Die Spot-Einrichtung des Projekts ist beschädigt: „%1“ (%2) darf nicht %3 sein.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>Die Lösungseinstellungen des Projekts passen nicht zu seinen Ergebnissen: Diese wurden nicht mit „%1“ (%2) %3 gelöst.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>Die gespeicherten Knoten des Projekts passen nicht zu seinem Ergebnisbaum: Knoten %1 darf nicht "%2" %3 haben.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>Der Ergebnisbaum des Projekts verstößt gegen die Spielregeln: Knoten %1 darf nicht "%2" %3 haben.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>Die Lösungseinstellungen des Projekts sind beschädigt: „%1“ hat den falschen Typ.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>Nicht bereit: „%1“ (%2) darf nicht %3 sein.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>Nicht bereit: „%1“ (%2) hat den falschen Typ.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>Der Ergebnisbaum des Projekts ist beschädigt: er beschreibt %n Knoten, nennt aber Aktionen für %1.</numerusform>
                <numerusform>Der Ergebnisbaum des Projekts ist beschädigt: er beschreibt %n Knoten, nennt aber Aktionen für %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>Ungültige Datei-URL.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Es werden nur lokale Dateien unterstützt.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Leerer Dateipfad.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>Die Datei existiert nicht.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>Datei konnte nicht geöffnet werden: keine reguläre Datei</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>Die Datei ist zu groß (%1 Bytes; erlaubt sind höchstens %2 Bytes).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>die vorhandene Datei ist schreibgeschützt</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>unvollständig geschrieben</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>Nicht bereit: %1 dürfen zusammen %2 nicht übersteigen.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>Die Lösungseinstellungen des Projekts sind beschädigt: %1 dürfen zusammen %2 nicht übersteigen.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>Der Ergebnisbaum des Projekts verstößt gegen die Spielregeln: Knoten %1 teilt %2 nicht aus.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>„%1“ (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>Die Datei ist kein Text.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>Die Datei enthält kein Projekt</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>Nicht bereit: Der Solver kann die OOP-Range nicht lesen</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>Nicht bereit: Der Solver kann die IP-Range nicht lesen</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>Nicht bereit: Das Board blockiert jede Hand der OOP-Range</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>Nicht bereit: Das Board blockiert jede Hand der IP-Range</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>Nicht bereit: OOP-Range: „%1“: Hände mit Kommas trennen</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>Nicht bereit: IP-Range: „%1“: Hände mit Kommas trennen</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>Update-Adresse ist nicht eingerichtet.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Suche nach Updates fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Ungültige Update-Antwort (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Keine Download-Adresse verfügbar.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Download-Datei konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Download fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Download-Datei konnte nicht abgeschlossen werden (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Kein heruntergeladenes Update ist zur Installation bereit.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Kein Update verfügbar.</translation>
        </message>
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>der Server %1 hat nicht rechtzeitig geantwortet</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>der Server %1 wurde nicht gefunden</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>der Server %1 hat die Verbindung abgelehnt</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>die Verbindung zum Server %1 wurde unterbrochen</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>keine Verbindung zum Server %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>keine sichere Verbindung zum Server %1 möglich</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>der Server %1 hat mit einem Fehler geantwortet (HTTP %2)</translation>
        </message>
    </context>
    <context>
        <name>Chip</name>
        <message>
            <source>×</source>
            <translation>×</translation>
        </message>
    </context>
    <context>
        <name>ProgressRing</name>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
    </context>
    <context>
        <name>PlayingCard</name>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
    </context>
    <context>
        <name>ActionBar</name>
        <message>
            <source>%1 · %2 · %3 · %4 · %5</source>
            <translation>%1 · %2 · %3 · %4 · %5</translation>
        </message>
        <message>
            <source>%1 combos</source>
            <translation>%1 Kombos</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1 % Equity</translation>
        </message>
        <message>
            <source>%1 EV</source>
            <translation>%1 EV</translation>
        </message>
    </context>
    <context>
        <name>TreeNode</name>
        <message>
            <source>Bet %1</source>
            <translation>Setzen %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Erhöhen %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Setzen</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Erhöhen</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Checken</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Mitgehen</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Passen</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Austeilen</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Endknoten</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pot: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Häuf.: %1 %</translation>
        </message>
        <message>
            <source>EV: %1</source>
            <translation>EV: %1</translation>
        </message>
    </context>
    <context>
        <name>RangeEditor</name>
        <message>
            <source>Range</source>
            <translation>Range</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>z. B. AA, KK, AKs, QQ+ oder 50%</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n Hand</numerusform>
                <numerusform>%n Hände</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Einrichtung</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Starte auf der Startseite ein neues Projekt (oder lade eines), um das Projekt zu aktivieren</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Board, Ranges und Einsatzgrößen ausfüllen, um Lösen zu aktivieren</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Führe eine Lösung aus, um Ergebnisse zu aktivieren</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Abschließen</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Startet</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Initialisierung</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Löst</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Iterationslimit erreicht: %1 bei Ziel %2</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Einrichtung</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Übersicht &amp; Schnellaktionen</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, Ranges, Baum</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Solver starten</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Strategien ansehen</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Poker-Solver</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Neue Lösung</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Schnelllösung</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Range importieren</translation>
        </message>
        <message>
            <source>%1s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1m %2s</source>
            <translation>%1 min %2 s</translation>
        </message>
        <message>
            <source>Jan</source>
            <translation>Jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>Feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>Mär</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>Apr</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>Jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>Jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>Aug</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>Sep</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>Okt</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>Nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dez</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>Mo</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>Di</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>Mi</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>Do</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>Fr</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>Sa</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>So</translation>
        </message>
        <message>
            <source> (future)</source>
            <translation> (Zukunft)</translation>
        </message>
        <message>
            <source>Solves: %1</source>
            <translation>Lösungen: %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Ø Iterationen: %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Ø Ausnutzbarkeit: %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
Am Tag: %2
Gesamt: %3
Ø Laufzeit: %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>Das Projekt konnte nicht unter %1 gespeichert werden.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Öffnen fehlgeschlagen</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>Das Projekt %1 konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 verfügbar</translation>
        </message>
        <message>
            <source>%1 (%2 free)</source>
            <translation>%1 (%2 frei)</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Projekt speichern</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Varnholt-Projekt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Projekt öffnen</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Statistik „Spiel gegen Lösung“ löschen</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>Alle Statistiken „Spiel gegen Lösung“ löschen (heute + gesamt)?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Ein moderner, leistungsstarker Hold'em-Solver</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Schnellaktionen</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Board, Ranges und Baum einrichten</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Standardeinstellungen verwenden</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Aus Datei laden</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Spiel gegen Lösung</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Hände (heute / gesamt)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Genauigkeit (heute / gesamt)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Ø EV-Verlust (heute / gesamt)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>Lösungsverlauf</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Lösungen gesamt</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Lösungen diese Woche</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Durchschnittliche Laufzeit</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Engine</source>
            <translation>Engine</translation>
        </message>
        <message>
            <source>Varnholt Core</source>
            <translation>Varnholt Core</translation>
        </message>
        <message>
            <source>Threads</source>
            <translation>Threads</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Arbeitsspeicher</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Lösungen im Zeitverlauf</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Noch keine Lösungen</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Lösungsaktivität</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>Letzte 6 Monate</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>Die Übungsstatistik konnte nicht gespeichert werden: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>Die letzte Lösung wurde nicht erfasst: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>Die Übungsstatistik konnte nicht gespeichert werden: Ein anderes Varnholt-Fenster bearbeitete gerade die Einstellungen.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>Die Übungsstatistik konnte nicht gespeichert werden: Die Einstellungsdatei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>Die letzte Lösung wurde nicht erfasst: Ein anderes Varnholt-Fenster bearbeitete gerade die Einstellungen.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>Die letzte Lösung wurde nicht erfasst: Die Einstellungsdatei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>Die Übungsstatistik wurde nicht gelöscht: Ein anderes Varnholt-Fenster bearbeitete gerade die Einstellungen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>Die Übungsstatistik wurde nicht gelöscht: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Systemstandard</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Auf Standard zurücksetzen</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Einstellungen speichern</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>Update installieren?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>Das heruntergeladene Installationsprogramm wird mit der Standardanwendung Ihres Systems geöffnet. Fortfahren?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>Varnholt lädt Version %1 herunter und öffnet dann das Installationsprogramm mit der Standardanwendung Ihres Systems. Fortfahren?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Dunkelmodus</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Dunkles Farbschema in der gesamten Oberfläche verwenden</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Sprache der App ändern (wirkt sofort)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Hervorhebungsfarbe der App anpassen (Schaltflächen, Akzente, Kreuz/Check).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>oneTBB</source>
            <translation>oneTBB</translation>
        </message>
        <message>
            <source>Threading</source>
            <translation>Threading</translation>
        </message>
        <message>
            <source>Apache 2.0</source>
            <translation>Apache 2.0</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Lizenzen</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Hinweise und Lizenztexte von Drittanbietern liegen im Ordner „licenses“ neben der ausführbaren Datei.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Lizenzordner öffnen</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Hinweise öffnen</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Aktuelle Version: %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Zuletzt geprüft: %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Update verfügbar: %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>Keine Updates verfügbar.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Heruntergeladen</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Wird heruntergeladen: %1 %</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Wird heruntergeladen…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Wird geprüft...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Wird aktualisiert…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Update installieren</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Laufzeit (dynamisch gelinkt)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>Die Hervorhebungsfarbe von Schaltflächen und Markierungen. Auch Kreuz nimmt sie an, außer sie sähe wie eine andere Farbe aus.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>Das Erscheinungsbild wurde nicht gespeichert: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Diese Sprache gilt, bis Varnholt geschlossen wird: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Max, 1 Thread</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 Thread</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: kein Donk-Bet am Flop</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: kein Donk-Bet am Turn</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: kein Donk-Bet am River</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: All-in am Flop ergänzen</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: All-in am Turn ergänzen</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: All-in am River ergänzen</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: All-in am Flop ergänzen</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: All-in am Turn ergänzen</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: All-in am River ergänzen</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: All-in ergänzen, wenn Jam &lt; %1% Pot</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: All-in ergänzen, wenn Jam &lt; %1% Pot</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Iterationen %1 • Ziel %2% (≈ %3) • Threads %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Bereit zum Lösen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Solver wird gestartet…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Initialisierung…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Abschluss…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Iteration %1 | Ausnutzbarkeit=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Abschluss</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Fenster %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Iterationen: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Messung...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Den CFR-Solver starten und den Fortschritt live verfolgen.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Konfiguration</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Straße</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Pot / Stack</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (Cap %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Einsatzgrößen</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Aktive Optionen</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Steuerung</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Wird gelöst...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Lösen starten</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Ergebnisse ansehen →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Rechenleistung</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Genutzte CPU-Threads</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>Der Solver hat die Iterationen beendet und stellt jetzt die Ergebnisse fertig.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Kennzahlen</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Verstrichen</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Verbleibend</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>It./s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Ausnutzbarkeit</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Letzte Läufe</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Noch keine Läufe — klicke auf „Lösen starten“, um hier einen Lauf aufzuzeichnen.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Beendet</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Abgebrochen</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Iterationslimit erreicht: %1 bei Ziel %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Iterationslimit</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>Der Spot der Ergebnisse, neu gelöst mit deinen Node-Locks</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Deine Änderungen auf der Seite „Einrichtung“ gehören nicht dazu. „Lösen starten“ oder F5 löst den Spot so, wie er jetzt eingerichtet ist.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Ohne Rake</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message numerus="yes">
            <source>%n threads</source>
            <translation>
                <numerusform>%n Thread</numerusform>
                <numerusform>%n Threads</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Max, %n Thread</numerusform>
                <numerusform>Max, %n Threads</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>„%1“: Hände mit Kommas trennen</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>„%1“ ist keine Hand (z. B. AA, AKs, T9o oder AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>„%1“: den höheren Rang zuerst schreiben</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>„%1“: ein Paar ist weder suited noch offsuit</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>„%1“ enthält dieselbe Karte zweimal</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>„%1“: beide Enden eines Bereichs brauchen dieselbe Form</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>„%1“ ist kein Bereich, den der Solver liest</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>„%1“: ein Gewicht ist eine Zahl von 0 bis 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>„%1“: vor einem Gewicht muss eine Hand stehen</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>„%1“: ein Prozentwert liegt zwischen 0 und 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Keine Hand dieses Decks hat ein Gewicht über 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>„%1“ ist keine ganze Chipzahl über 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>„%1“ liegt über dem größten Stack von %2 Chips</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Standard-Ranges</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Populations-Ranges</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Eigene Ranges</translation>
        </message>
        <message>
            <source>Board</source>
            <translation>Board</translation>
        </message>
        <message>
            <source>Short Deck</source>
            <translation>Short Deck</translation>
        </message>
        <message>
            <source>Holdem</source>
            <translation>Hold’em</translation>
        </message>
        <message>
            <source>ICM</source>
            <translation>ICM</translation>
        </message>
        <message>
            <source>Cash</source>
            <translation>Cash</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Spieleinstellungen</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Potgröße</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Start-Pot</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>z. B. 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Effektiver Stack</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>OOP-Stack</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>z. B. 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>IP-Stack</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Auszahlungen</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Auszahlungsbeträge für jeden bezahlten Platz, durch Kommas getrennt, in Reihenfolge der Platzierung. Beispiel: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>z. B. 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Weitere Stacks</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Stacks nur der übrigen Spieler, durch Kommas getrennt, ohne OOP und IP. Beispiel: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>z. B. 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>z. B. 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Rake-Obergrenze</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>z. B. 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Ziel-Ausnutzbarkeit (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>z. B. 0.10</translation>
        </message>
        <message>
            <source>1%</source>
            <translation>1 %</translation>
        </message>
        <message>
            <source>0.5%</source>
            <translation>0.5 %</translation>
        </message>
        <message>
            <source>0.1%</source>
            <translation>0.1 %</translation>
        </message>
        <message>
            <source>OOP Sizing</source>
            <translation>OOP-Größen</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>IP-Größen</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message>
            <source>Bet sizes (%)</source>
            <translation>Einsätze (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Erhöhungen (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>All-in hinzufügen</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Kein Donk</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>OOP-Einstellungen kopieren</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>All-in hinzufügen, wenn Jam kleiner als</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>z. B. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% Pot</translation>
        </message>
        <message>
            <source>OOP Range</source>
            <translation>OOP-Range</translation>
        </message>
        <message>
            <source>IP Range</source>
            <translation>IP-Range</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Noch keine Ranges.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Aktuelle Range speichern…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Range importieren…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Ordner hinzufügen…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Auswahl löschen…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>z. B. AA, KK, AKs, QQ+ oder 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Projekt einrichten</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Einrichtung nötig</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>RAM für Lösung: %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>Verfügbarer RAM: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Weiter zum Lösen →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Karte wählen</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Turn-Karte</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>River-Karte</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Flop-Karte</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Karte entfernen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Spielvariante</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Zu Hold’em wechseln</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Zu Short Deck wechseln</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Nutzenmodell</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Zu Cash wechseln</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Zu ICM wechseln</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1 (VPIP %2)</source>
            <translation>%1 (VPIP %2)</translation>
        </message>
        <message>
            <source>%1 3bet vs %2 4bet</source>
            <translation>3-Bet von %1 gegen 4-Bet von %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 gegen 3-Bet von %2</translation>
        </message>
        <message>
            <source>100nl rake</source>
            <translation>Rake NL100</translation>
        </message>
        <message>
            <source>200nl rake</source>
            <translation>Rake NL200</translation>
        </message>
        <message>
            <source>3b</source>
            <translation>3-Bet</translation>
        </message>
        <message>
            <source>3b cold call</source>
            <translation>3-Bet kalt mitgehen</translation>
        </message>
        <message>
            <source>3bet</source>
            <translation>3-Bet</translation>
        </message>
        <message>
            <source>4b</source>
            <translation>4-Bet</translation>
        </message>
        <message>
            <source>4bet</source>
            <translation>4-Bet</translation>
        </message>
        <message>
            <source>500nl rake</source>
            <translation>Rake NL500</translation>
        </message>
        <message>
            <source>50nl rake</source>
            <translation>Rake NL50</translation>
        </message>
        <message>
            <source>6-max</source>
            <translation>6-max</translation>
        </message>
        <message>
            <source>6-max, %1</source>
            <translation>6-max, %1</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Ordner hinzufügen (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Ordner hinzufügen (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>Dieses gespeicherte Profil wirklich löschen?</translation>
        </message>
        <message>
            <source>Bomb pot</source>
            <translation>Bomb-Pot</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Mitgehen</translation>
        </message>
        <message>
            <source>Call 3b</source>
            <translation>3-Bet mitgehen</translation>
        </message>
        <message>
            <source>Call 4b</source>
            <translation>4-Bet mitgehen</translation>
        </message>
        <message>
            <source>Call raise</source>
            <translation>Raise mitgehen</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Zurückchecken</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Gespeichertes Profil wählen:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Range löschen</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Einstellungsprofil löschen</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Extrem locker</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Passen</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Ordnername:</translation>
        </message>
        <message>
            <source>Heads up</source>
            <translation>Heads-up</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Range importieren</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Import fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Import fehlgeschlagen: Die Datei enthält keine erkennbaren Hände.</translation>
        </message>
        <message>
            <source>Limp</source>
            <translation>Limpen</translation>
        </message>
        <message>
            <source>Limp-3b</source>
            <translation>Limp-3-Bet</translation>
        </message>
        <message>
            <source>Limp-call</source>
            <translation>Limp-Call</translation>
        </message>
        <message>
            <source>Load Settings Profile</source>
            <translation>Einstellungsprofil laden</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Locker-aggressiv</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Lockerer Reg</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Maniac</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Name dieser Range:</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Nit</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Ohne Rake</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>Keine Range zum Importieren.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Noch keine gespeicherten Profile.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Sonstiges</translation>
        </message>
        <message>
            <source>Overfolder</source>
            <translation>Overfolder</translation>
        </message>
        <message>
            <source>Passive</source>
            <translation>Passiv</translation>
        </message>
        <message>
            <source>Passive loose</source>
            <translation>Passiv locker</translation>
        </message>
        <message>
            <source>Passive neutral</source>
            <translation>Passiv neutral</translation>
        </message>
        <message>
            <source>Passive tight</source>
            <translation>Passiv eng</translation>
        </message>
        <message>
            <source>Please enter a name.</source>
            <translation>Bitte einen Namen eingeben.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Bitte ein Profil auswählen.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Profilname:</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Range-Text (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>IP-Range speichern</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>OOP-Range speichern</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Einstellungsprofil speichern</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>Standard-LAG</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Engerer Reg</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Schwächere Regs</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>z. B. 100bb ohne Rake (schnell)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>z. B. BTN-Open (eigene)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>z. B. BTN gegen BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>z. B. BTN gegen BB (Standard)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>unbekannter Fehler</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>gegen RFI von %1</translation>
        </message>
        <message>
            <source>vs 3bet</source>
            <translation>gegen 3-Bet</translation>
        </message>
        <message>
            <source>vs 4bet</source>
            <translation>gegen 4-Bet</translation>
        </message>
        <message>
            <source>vs RFI</source>
            <translation>gegen RFI</translation>
        </message>
        <message>
            <source>Sizes in % of the pot, separated by commas; "," alone means none</source>
            <translation>Größen in % des Pots, durch Kommas getrennt; ein einzelnes „,“ heißt keine</translation>
        </message>
        <message>
            <source>33 or ,</source>
            <translation>33 oder ,</translation>
        </message>
        <message>
            <source>75 or ,</source>
            <translation>75 oder ,</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Diesen Ordner wirklich löschen?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>Diese Range wirklich löschen?</translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>Nicht gelesen, ausgelassen: %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>Nicht im Short Deck, ausgelassen: %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>und %1 weitere</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>Dabei wird auch %n Eintrag gelöscht. Das kann nicht rückgängig gemacht werden.</numerusform>
                <numerusform>Dabei werden auch %n Einträge gelöscht. Das kann nicht rückgängig gemacht werden.</numerusform>
            </translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>Das Profil wurde nicht gespeichert: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>Die Range wurde nicht gespeichert: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>Der Ordner wurde nicht gespeichert: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>Nichts wurde gelöscht: Der Einstellungsordner oder die Einstellungsdatei kann nicht beschrieben werden.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Ein anderes Varnholt-Fenster bearbeitet gerade die Einstellungen. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Ordner löschen</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>Das Board blockiert jede Hand dieser Range</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>Das Profil wurde nicht gespeichert: Die Einstellungsdatei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>Die Range wurde nicht gespeichert: Die Einstellungsdatei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>Der Ordner wurde nicht gespeichert: Die Einstellungsdatei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>Nichts wurde gelöscht: Die Einstellungsdatei kann nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Spielbaum</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>%1 geben</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message>
            <source>Available actions</source>
            <translation>Verfügbare Aktionen</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Strategieansicht</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>%1 am Zug</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Verteilungen</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Range-Ansicht</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Gegen die Lösung spielen</translation>
        </message>
        <message>
            <source>EV (OOP)</source>
            <translation>EV (OOP)</translation>
        </message>
        <message>
            <source>EV (IP)</source>
            <translation>EV (IP)</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Ausnutzbarkeit</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Aktionshäufigkeiten</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Pot</translation>
        </message>
        <message>
            <source>Stack (%1)</source>
            <translation>Stack (%1)</translation>
        </message>
        <message>
            <source>To call</source>
            <translation>Zu callen</translation>
        </message>
        <message>
            <source>Rake taken</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>SPR</source>
            <translation>SPR</translation>
        </message>
        <message>
            <source>Pot odds</source>
            <translation>Pot Odds</translation>
        </message>
        <message>
            <source>Strategy by Hand</source>
            <translation>Strategie nach Hand</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Standardmodus</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Node-Lock-Modus</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Kategorien</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>%1 angezeigt</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Handdetails</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Suchen (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Kombinationen werden geladen…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>Für diesen Knoten gibt es keine Kombinationen.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Filter: %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Keine Kombination passt zu den Filtern.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Zufällig</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Node-Locking</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>Node-Locking ist nur an Entscheidungsknoten möglich.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Gemischt</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>Häufigkeit</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>Häuf.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Locks zurücksetzen</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Neu lösen</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Tipp: Oben Häufigkeiten eingeben, dann eine Hand in der Matrix anklicken, um die gemischte Strategie zuzuweisen.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Tipp: Oben eine Aktion wählen, dann eine Hand in der Matrix anklicken, um sie festzulegen.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Equity nach Hand</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV nach Hand</translation>
        </message>
        <message>
            <source>Equity</source>
            <translation>Equity</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Computing distributions…</source>
            <translation>Verteilungen werden berechnet…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Verteilungen nicht verfügbar.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Wird berechnet…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Keine Daten</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Richtig</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Falsch — beste: %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Gegen die Lösung spielen</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Rolle: %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Wähle eine Rolle, um zu beginnen</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Als OOP spielen</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Beide spielen</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Als IP spielen</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Nächste Hand</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Drill beenden</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Spot drillen</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Turn/River anklicken zum Ändern</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Handverlauf</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Hände</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Zusammenfassung</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Gewinner: %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Gewonnen: %1   Rake: %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>EV verloren: %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Falsch: %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Richtig: %1</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Turn-Karte</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>River-Karte</translation>
        </message>
        <message>
            <source>Best for OOP</source>
            <translation>Beste für OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Beste für IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV gegen die Lösung (kumuliert)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Optimal</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Tatsächlich</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Hand %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Optimal: %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Tatsächlich: %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>Hand-EV: %1 (opt.) / %2 (tats.)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Perfekt</translation>
        </message>
        <message>
            <source>Tie</source>
            <translation>Unentschieden</translation>
        </message>
        <message>
            <source>OOP: %1    IP: %2</source>
            <translation>OOP: %1    IP: %2</translation>
        </message>
        <message>
            <source>OOP equity: %1</source>
            <translation>OOP-Equity: %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>IP-Equity: %1</translation>
        </message>
        <message>
            <source>OOP EV: %1</source>
            <translation>OOP-EV: %1</translation>
        </message>
        <message>
            <source>IP EV: %1</source>
            <translation>IP-EV: %1</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pot: %1</translation>
        </message>
        <message>
            <source>Stack: %1</source>
            <translation>Stack: %1</translation>
        </message>
        <message>
            <source>Rake: %1</source>
            <translation>Rake: %1</translation>
        </message>
        <message>
            <source>OOP action: %1</source>
            <translation>Aktion OOP: %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 gewinnt %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Geteilter Pot</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>Nicht in diesem Projekt gespeichert – neu lösen, um jeden Knoten zu studieren</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Geöffnet aus %1 · gespeicherte Knoten: %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>Nicht in diesem Projekt gespeichert – neu lösen, um zu üben</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>Auszahlungseinheiten</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV nach Hand, in Auszahlungseinheiten</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>OOP-EV: %1 Auszahlungseinheiten</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>IP-EV: %1 Auszahlungseinheiten</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Keine Hand aus der Range des Gegners passt zu dieser Karte. Wähle eine andere Karte.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Turn-Karte wählen</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>River-Karte wählen</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>Verteilungen werden aus der Lösung selbst berechnet, die eine Projektdatei nicht enthält: Neu lösen, um sie zu zeichnen.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>Beste Karten erfordern ein erneutes Lösen: Eine Projektdatei enthält die EVs nicht, nach denen sie gewählt werden.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n Hand</numerusform>
                <numerusform>%n Hände</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n Option</numerusform>
                <numerusform>%n Optionen</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Zufällige Turn-Karte</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Zufällige River-Karte</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Turn anklicken zum Ändern</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>River anklicken zum Ändern</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>Datei ersetzen?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>Der Ordner für „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>„%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>„%1“ ist ein Ordner.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>Einen Ordner nach oben</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Persönlicher Ordner</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>Keine passenden Dateien in diesem Ordner</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Dateiname oder Pfad</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Dateiname oder Pfad zum Öffnen</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>„%1“ existiert bereits. Ersetzen?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>OOP-Bet-Größen am Flop</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>OOP-Raise-Größen am Flop</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>OOP-Bet-Größen am Turn</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>OOP-Raise-Größen am Turn</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>OOP-Bet-Größen am River</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>OOP-Raise-Größen am River</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>IP-Bet-Größen am Flop</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>IP-Raise-Größen am Flop</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>IP-Bet-Größen am Turn</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>IP-Raise-Größen am Turn</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>IP-Bet-Größen am River</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>IP-Raise-Größen am River</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>Das Board braucht 3, 4 oder 5 Karten, jede mit Rang und Farbe</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>Das Board enthält dieselbe Karte zweimal</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 sind leer – Größen eingeben oder „,“ für keine</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>Die OOP-Range enthält keine Hand</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>Die IP-Range enthält keine Hand</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>Der Startpot muss über 0 liegen</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>Der effektive Stack muss über 0 liegen</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>Der OOP-Stack muss mindestens einen ganzen Chip betragen</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>Der IP-Stack muss mindestens einen ganzen Chip betragen</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>ICM-Auszahlungen: ganze Chips angeben, nicht mehr Plätze als Spieler</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Weitere Stacks: ganze Chips, durch Kommas getrennt</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>Nicht genug freier Speicher für diesen Spot</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Speicherbedarf dieses Spots wird geschätzt …</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Zuerst ein Projekt beginnen</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 gespeichert</translation>
        </message>
        <message>
            <source>OOP: %1</source>
            <translation>OOP: %1</translation>
        </message>
        <message>
            <source>IP: %1</source>
            <translation>IP: %1</translation>
        </message>
        <message>
            <source>Some values were not loaded</source>
            <translation>Einige Werte wurden nicht geladen</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Diese Werte des Projekts liegen außerhalb dessen, was ihre Felder annehmen; jedes Feld behält seinen Standardwert.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>Der Speicherbedarf dieses Spots lässt sich nicht schätzen: %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>Eine Lösung wird berechnet. Anhalten und schließen?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Anhalten und schließen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>Die Boardkarte %1 gibt es im Short Deck nicht (6 bis A)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1 muss zwischen %2 und %3 liegen</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 dürfen zusammen %2 nicht übersteigen</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Diese Werte des Profils liegen außerhalb dessen, was ihre Felder annehmen, und wurden nicht geladen.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>Die Potgröße muss über 0 liegen</translation>
        </message>
        <message>
            <source>OOP range: %1</source>
            <translation>OOP-Range: %1</translation>
        </message>
        <message>
            <source>IP range: %1</source>
            <translation>IP-Range: %1</translation>
        </message>
        <message>
            <source>OOP range: the board blocks every hand</source>
            <translation>OOP-Range: Das Board blockiert jede Hand</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>IP-Range: Das Board blockiert jede Hand</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>Aktuelles Projekt speichern?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>Das aktuelle Projekt hat ungespeicherte Ergebnisse oder Änderungen am Setup. Vor dem Fortfahren speichern?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Speichern …</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Außerhalb des Bereichs: %1 bis %2. %3 beibehalten.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>Kein Vorzeichen erlaubt. %1 beibehalten.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Nur ganze Zahlen. %1 beibehalten.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Zu viele Nachkommastellen: höchstens %1. %2 beibehalten.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>Keine Zahl. %1 beibehalten.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>BoardDisplay</name>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Turn</translation>
        </message>
        <message>
            <source>River</source>
            <translation>River</translation>
        </message>
        <message>
            <source>Preflop</source>
            <translation>Preflop</translation>
        </message>
    </context>
</TS>
