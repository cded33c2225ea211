<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>poker</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>kareta</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>full</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>kolor</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>strit</translation>
        </message>
        <message>
            <source>set</source>
            <translation>set (trójka z pary)</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>trójka</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>dwie pary</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>top para</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>overpara</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>środkowa para</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>dolna para</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>sucha para</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>dro do koloru</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>chybione dro do koloru</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>otwarte dro do strita</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>chybione otwarte dro do strita</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>dro do strita w środek</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>chybione dro do strita w środek</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>dro do koloru backdoor</translation>
        </message>
        <message>
            <source>air</source>
            <translation>powietrze</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Uruchamianie...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Brak gotowości: najpierw wprowadź poprawny board</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Brak gotowości: wybierz co najmniej jedną rękę w obu zakresach</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Brak gotowości: uzupełnij rozmiary zakładów OOP i IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>Za mało pamięci RAM do rozwiązania (po usunięciu poprzednich wyników)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Już działa</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Anulowanie...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Board %1 | iter. %2 | eksploat.≈%3 | EV(oop)=%4 EV(ip)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Rozwiązywanie nie powiodło się: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Brak poprzedniej konfiguracji (najpierw rozwiąż raz)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>Nieprawidłowy lub nielokalny adres pliku</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Pusta ścieżka pliku</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Nie udało się otworzyć pliku</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Nie udało się otworzyć pliku: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Nie udało się zapisać pliku: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>Nieprawidłowy JSON</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Nierozpoznany format projektu</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Nieobsługiwana wersja projektu</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Wczytano projekt (%1 węzłów strategii, %2 węzłów kombinacji)</translation>
        </message>
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>Nie można przekształcić projektu do formatu JSON</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>to nie jest zwykły plik</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>Nie można zapisać pliku: %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>Projekt jest zbyt duży, aby go zapisać: plik projektu może mieć najwyżej %1 MB.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>„%1” nie jest rozmiarem</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>„%1” to tylko rozmiar podbicia</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>Spot nie ma drzewa do rozwiązania</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>Wyniki projektu są uszkodzone: "%1" ma nieprawidłowy typ.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>Wyniki projektu są uszkodzone: "%1" nie może mieć wartości %2.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Drzewo wyników projektu jest uszkodzone: w węźle %1 brakuje "%2" lub ma nieprawidłowy typ.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>Drzewo wyników projektu jest uszkodzone: węzeł %1 nie może mieć "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>Drzewo wyników projektu jest uszkodzone: węzeł %1 wskazuje na węzeł %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Zatrzymywanie poprzedniego rozwiązywania…</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>Poprzednie rozwiązywanie jeszcze się nie zatrzymało. Uruchom ponownie za chwilę.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>Nie można odczytać liczby całkowitej z „%1”</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>Nie można odczytać liczby z „%1”</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Rozmiary: nieprawidłowy element „%1”</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Nieprawidłowy zakres procentowy „%1” (oczekiwano np. „50%”)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Drzewo zakładów jest zbyt duże: ponad %1 węzłów</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Drzewo zakładów jest zbyt głębokie: ponad %1 poziomów</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Waga w zakresie nie jest liczbą</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>Board musi zawierać co najmniej flop (6 znaków, np. AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>Pula początkowa musi być większa od zera</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>Efektywny stos nie może być ujemny</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>Pula i stosy przekraczają zakres żetonów</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>Tryb ICM wymaga stosów OOP i IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>Tryb ICM wymaga wypłat</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>Tryb ICM wymaga stosów dla wszystkich płatnych miejsc</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>Stosy ICM nie mogą być ujemne</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>Stosy ICM przekraczają zakres żetonów</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Nieznana ulica</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Rozmiary: nieprawidłowy element „%”. Użyj liczb, np. „33, 75” lub „33%, 75%”</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>Liczba całkowita jest poza zakresem</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>Liczba ulic rozmiaru geometrycznego musi być dodatnia</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>Limit przebić dotyczy tylko przebić</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>Limit przebić musi kończyć się na „r”</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>Limit przebić musi być dodatni</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Pusty rozmiar zakładu</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Przebicie względne (x) jest tu niedozwolone</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Przebicie względne musi przekraczać 1.0x</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>Zakres gracza jest pusty po usunięciu kart z boardu</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Nieprawidłowa długość wzorca kombinacji</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>Pierwsza figura musi być &gt;= drugiej</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>Powtórzone karty są niedozwolone</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Pusta kombinacja</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Nieprawidłowy przyrostek suited/offsuit</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>Para nie może mieć przyrostka suited/offsuit</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Para nie może być suited ani offsuit</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>Waga jest pusta</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>Waga zawiera nieprawidłowe znaki</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>Waga musi mieścić się w [0, 1]</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>Suited i offsuit pomieszane w przedziale</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Nieobsługiwane wyrażenie zakresu</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Oczekiwano „+” na końcu</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Brak wyrażenia zakresu</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>Karty muszą się różnić</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>Karty flopa muszą być określone</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>Flop zawiera kartę spoza wybranej talii</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>Karty flopa muszą być różne</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>Karty turna nie ma w wybranej talii</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>Karta turna jest już na flopie</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>Karty rivera nie ma w wybranej talii</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>Karta rivera jest już na boardzie</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>Nie może być rivera bez turna</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Nieprawidłowy znak figury</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Nieprawidłowy znak koloru</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Karta musi składać się z dwóch znaków</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>Flop musi zawierać dokładnie trzy karty</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>Ręka startowa nie może zawierać dwóch takich samych kart</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Nieznany błąd</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>Wyniki projektu są uszkodzone: brakuje "%1".</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>Drzewo wyników projektu jest uszkodzone: nie ma żadnych węzłów.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>Ustawień rozwiązania projektu nie da się rozwiązać: %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Zapisane węzły projektu są uszkodzone: w węźle %1 brakuje "%2" lub ma nieprawidłowy typ.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>Zapisane węzły projektu są uszkodzone: węzeł %1 nie może mieć "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>Ustawienia rozwiązania projektu są uszkodzone: „%1” (%2) ma nieprawidłowy typ.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>Ustawienia rozwiązania projektu są uszkodzone: „%1” (%2) nie może mieć wartości %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>Ustawienia rozwiązania projektu są uszkodzone: „%1” (%2) nie może mieć wartości %3 (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>Konfiguracja spotu w projekcie jest uszkodzona: „%1” (%2) nie może mieć wartości %3.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>Ustawienia rozwiązania projektu nie pasują do jego wyników: nie rozwiązano ich z „%1” (%2) %3.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>Zapisane węzły projektu nie pasują do jego drzewa wyników: węzeł %1 nie może mieć "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>Drzewo wyników projektu łamie zasady gry: węzeł %1 nie może mieć "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>Ustawienia rozwiązania projektu są uszkodzone: „%1” ma nieprawidłowy typ.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>Brak gotowości: „%1” (%2) nie może mieć wartości %3.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>Brak gotowości: „%1” (%2) ma nieprawidłowy typ.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>Drzewo wyników projektu jest uszkodzone: opisuje %n węzeł, ale podaje akcje dla %1.</numerusform>
                <numerusform>Drzewo wyników projektu jest uszkodzone: opisuje %n węzły, ale podaje akcje dla %1.</numerusform>
                <numerusform>Drzewo wyników projektu jest uszkodzone: opisuje %n węzłów, ale podaje akcje dla %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>Nieprawidłowy adres URL pliku.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Obsługiwane są tylko pliki lokalne.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Pusta ścieżka pliku.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>Plik nie istnieje.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>Nie udało się otworzyć pliku: to nie jest zwykły plik</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>Plik jest za duży (bajtów: %1; limit w bajtach: %2).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>istniejący plik jest chroniony przed zapisem</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>niepełny zapis</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>Brak gotowości: %1 łącznie nie mogą przekraczać %2.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>Ustawienia rozwiązania projektu są uszkodzone: %1 łącznie nie mogą przekraczać %2.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>Drzewo wyników projektu łamie zasady gry: węzeł %1 nie rozdaje %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>„%1” (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>Plik nie jest tekstem.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>Plik nie zawiera projektu</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>Brak gotowości: solver nie może odczytać zakresu OOP</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>Brak gotowości: solver nie może odczytać zakresu IP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>Brak gotowości: board blokuje każdą rękę zakresu OOP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>Brak gotowości: board blokuje każdą rękę zakresu IP</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>Brak gotowości: zakres OOP: „%1”: oddziel ręce przecinkami</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>Brak gotowości: zakres IP: „%1”: oddziel ręce przecinkami</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>Adres aktualizacji nie jest skonfigurowany.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Sprawdzanie aktualizacji nie powiodło się: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Nieprawidłowa odpowiedź aktualizacji (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Brak adresu pobierania.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Nie udało się utworzyć pliku pobierania.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Pobieranie nie powiodło się: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Nie udało się zakończyć zapisu pobranego pliku (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Brak pobranej aktualizacji gotowej do instalacji.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Brak dostępnej aktualizacji.</translation>
        </message>
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>serwer %1 nie odpowiedział na czas</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>nie znaleziono serwera %1</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>serwer %1 odrzucił połączenie</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>połączenie z serwerem %1 zostało przerwane</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>brak połączenia z serwerem %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>nie można nawiązać bezpiecznego połączenia z serwerem %1</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>serwer %1 odpowiedział błędem (HTTP %2)</translation>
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
            <translation>%1 kombinacji</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1% equity</translation>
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
            <translation>Zakład %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Przebicie %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Zakład</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Przebicie</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Czekanie</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Sprawdzenie</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Pas</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>All-in</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Rozdanie</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Węzeł końcowy</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pula: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Częst.: %1%</translation>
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
            <translation>Zakres</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>np. AA, KK, AKs, QQ+ lub 50%</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n ręka</numerusform>
                <numerusform>%n ręce</numerusform>
                <numerusform>%n rąk</numerusform>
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
            <translation>Konfiguracja</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Rozwiąż</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Wyniki</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Rozpocznij nowy projekt (lub wczytaj istniejący) na stronie Start, aby włączyć Projekt</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Uzupełnij board, zakresy i wielkości zakładów, aby włączyć Rozwiąż</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Uruchom rozwiązywanie, aby włączyć Wyniki</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Kończenie</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Uruchamianie</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inicjalizacja</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Rozwiązywanie</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Osiągnięto limit iteracji: %1 przy celu %2</translation>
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
            <translation>Konfiguracja</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Rozwiąż</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Wyniki</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Przegląd i szybkie akcje</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Board, zakresy, drzewo</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Uruchom solver</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Przeglądaj strategie</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencje</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Solver pokerowy</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Nowe rozwiązanie</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Szybkie rozwiązanie</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importuj zakres</translation>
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
            <translation>sty</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>lut</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>mar</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>kwi</translation>
        </message>
        <message>
            <source>May</source>
            <translation>maj</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>cze</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>lip</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>sie</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>wrz</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>paź</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>lis</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>gru</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>pon</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>wt</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>śr</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>czw</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>pt</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>sob</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>nd</translation>
        </message>
        <message>
            <source> (future)</source>
            <translation> (przyszłość)</translation>
        </message>
        <message>
            <source>Solves: %1</source>
            <translation>Rozwiązania: %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Śr. iteracji: %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Śr. eksploatowalność: %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
Dziennie: %2
Razem: %3
Śr. czas: %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Zapis nie powiódł się</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>Nie można zapisać projektu w %1.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Otwarcie nie powiodło się</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>Nie można otworzyć projektu %1.</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>dostępne: %1</translation>
        </message>
        <message>
            <source>%1 (%2 free)</source>
            <translation>%1 (wolne: %2)</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Zapisz projekt</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Projekt Varnholt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Otwórz projekt</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Wyczyść statystyki Gra vs rozwiązanie</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>Wyczyścić wszystkie statystyki Gra vs rozwiązanie (dziś + łącznie)?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Nowoczesny, wydajny solver hold'em</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Otwórz plik</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Szybkie akcje</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Ustaw board, zakresy i drzewo</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Użyj ustawień domyślnych</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Wczytaj z pliku</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Gra vs rozwiązanie</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Rozdania (dziś / łącznie)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Trafność (dziś / łącznie)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Śr. strata EV (dziś / łącznie)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>Historia rozwiązań</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Rozwiązania łącznie</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Rozwiązania w tym tygodniu</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Średni czas działania</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Engine</source>
            <translation>Silnik</translation>
        </message>
        <message>
            <source>Varnholt Core</source>
            <translation>Varnholt Core</translation>
        </message>
        <message>
            <source>Threads</source>
            <translation>Wątki</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Pamięć</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Rozwiązania w czasie</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Dziennie</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Brak rozwiązań</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Aktywność rozwiązań</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>Ostatnie 6 miesięcy</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>Nie udało się zapisać statystyk treningu: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>Ostatnie rozwiązanie nie zostało zapisane: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>Nie udało się zapisać statystyk treningu: inne okno Varnholt było zajęte ustawieniami.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>Nie udało się zapisać statystyk treningu: nie można odczytać pliku ustawień.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>Ostatnie rozwiązanie nie zostało zapisane: inne okno Varnholt było zajęte ustawieniami.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>Ostatnie rozwiązanie nie zostało zapisane: nie można odczytać pliku ustawień.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>Statystyki treningu nie zostały wyczyszczone: inne okno Varnholt było zajęte ustawieniami. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>Statystyki treningu nie zostały wyczyszczone: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Domyślny systemowy</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Przywróć domyślne</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Zapisz ustawienia</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>Zainstalować aktualizację?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>Pobrany instalator zostanie otwarty domyślną aplikacją systemu. Kontynuować?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>Varnholt pobierze wersję %1, a następnie otworzy instalator domyślną aplikacją systemu. Kontynuować?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Wygląd</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Tryb ciemny</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Używaj ciemnego schematu kolorów w całym interfejsie</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Zmień język aplikacji (działa od razu)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Kolor akcentu</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Dostosuj kolor wyróżnień aplikacji (przyciski, akcenty, trefle/czekowanie).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Przywróć</translation>
        </message>
        <message>
            <source>oneTBB</source>
            <translation>oneTBB</translation>
        </message>
        <message>
            <source>Threading</source>
            <translation>Wielowątkowość</translation>
        </message>
        <message>
            <source>Apache 2.0</source>
            <translation>Apache 2.0</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Licencje</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Informacje o komponentach innych firm i teksty licencji znajdują się w folderze „licenses” obok pliku wykonywalnego.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Otwórz folder licencji</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Otwórz informacje</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Aktualizacje</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Bieżąca wersja: %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Nieznana</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Ostatnio sprawdzono: %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Dostępna aktualizacja: %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>Brak dostępnych aktualizacji.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Pobrano</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Pobieranie: %1%</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Pobieranie…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Sprawdzanie...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Sprawdź aktualizacje</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Aktualizowanie…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Zainstaluj aktualizację</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualizuj</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Środowisko uruchomieniowe (łączenie dynamiczne)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>Kolor wyróżnienia przycisków i znaczników. Trefle też go przyjmują, chyba że przypominałby inny kolor kart.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>Wygląd nie został zapisany: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Ten język obowiązuje do zamknięcia Varnholt: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Maks., 1 wątek</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 wątek</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: bez donk betu na flopie</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: bez donk betu na turnie</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: bez donk betu na riverze</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: dodaj all-in na flopie</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: dodaj all-in na turnie</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: dodaj all-in na riverze</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: dodaj all-in na flopie</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: dodaj all-in na turnie</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: dodaj all-in na riverze</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: dodaj all-in, gdy jam &lt; %1% puli</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: dodaj all-in, gdy jam &lt; %1% puli</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Iteracje %1 • Cel %2% (≈ %3) • Wątki %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Gotowe do rozwiązania</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Zakończono</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Uruchamianie solvera…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Inicjalizacja…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Finalizowanie…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Iteracja %1 | eksploatowalność=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Finalizowanie</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>W toku</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Okno %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Iteracje: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Pomiar...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Rozwiązywanie</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Uruchom solver CFR i śledź postęp na bieżąco.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Konfiguracja</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Ulica</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Pula / Stack</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cel</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Rake</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (limit %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Wielkości zakładów</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>F %1/%2 • T %3/%4 • R %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Włączone opcje</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Brak</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Sterowanie</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Rozwiązywanie...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Rozpocznij</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Zobacz wyniki →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Obliczenia</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Używane wątki CPU</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Postęp</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>Solver zakończył iteracje i teraz finalizuje wyniki.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Metryki</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Upłynęło</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Pozostało</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Szybkość</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>it/s</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Eksploatowalność</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Ostatnie uruchomienia</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Brak uruchomień — kliknij Rozpocznij, aby zapisać tu uruchomienie.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Ukończono</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Anulowano</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Błąd</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Osiągnięto limit iteracji: %1 przy celu %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Limit iteracji</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>Spot z wyników, rozwiązany ponownie z twoimi blokadami węzłów</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Twoje zmiany na stronie Konfiguracja nie są w nim uwzględnione. „Rozpocznij” lub F5 rozwiązuje spot w obecnej konfiguracji.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Bez rake</translation>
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
                <numerusform>%n wątek</numerusform>
                <numerusform>%n wątki</numerusform>
                <numerusform>%n wątków</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Maks., %n wątek</numerusform>
                <numerusform>Maks., %n wątki</numerusform>
                <numerusform>Maks., %n wątków</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>„%1”: oddziel ręce przecinkami</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>„%1” to nie ręka (wpisz AA, AKs, T9o lub AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>„%1”: najpierw wpisz wyższą figurę</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>„%1”: para nie ma formy suited ani offsuit</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>„%1” zawiera dwa razy tę samą kartę</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>„%1”: oba końce zakresu muszą mieć tę samą formę</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>„%1” to nie zakres, który solver rozumie</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>„%1”: waga to liczba od 0 do 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>„%1”: przed wagą musi stać ręka</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>„%1”: procent musi mieścić się między 0 a 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Żadna ręka z tej talii nie ma wagi większej od 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>„%1” to nie całkowita liczba żetonów większa od 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>„%1” przekracza największy stos, %2 żetonów</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Zakresy standardowe</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Zakresy populacji</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Własne zakresy</translation>
        </message>
        <message>
            <source>Board</source>
            <translation>Stół</translation>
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
            <translation>Wczytaj</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Ustawienia gry</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Wielkość puli</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Pula początkowa</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>np. 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Efektywny stos</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Stos OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>np. 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Stos IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Wypłaty</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Podaj wypłaty dla każdego płatnego miejsca, oddzielone przecinkami, w kolejności miejsc. Przykład: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>np. 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Pozostałe stosy</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Podaj, oddzielone przecinkami, stosy tylko pozostałych graczy, bez OOP i IP. Przykład: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>np. 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Rake (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>np. 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Limit rake</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>np. 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Docelowa eksploatowalność (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>np. 0.10</translation>
        </message>
        <message>
            <source>1%</source>
            <translation>1%</translation>
        </message>
        <message>
            <source>0.5%</source>
            <translation>0.5%</translation>
        </message>
        <message>
            <source>0.1%</source>
            <translation>0.1%</translation>
        </message>
        <message>
            <source>OOP Sizing</source>
            <translation>Rozmiary OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Rozmiary IP</translation>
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
            <translation>Zakłady (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Przebicia (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Dodaj all-in</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Bez donka</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Kopiuj ustawienia OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Dodaj all-in, gdy jam jest mniejszy niż</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>np. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% puli</translation>
        </message>
        <message>
            <source>OOP Range</source>
            <translation>Zakres OOP</translation>
        </message>
        <message>
            <source>IP Range</source>
            <translation>Zakres IP</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Brak zakresów.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Zapisz bieżący zakres…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Importuj zakres…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Dodaj folder…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Usuń zaznaczone…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Waga</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>np. AA, KK, AKs, QQ+ lub 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Konfiguracja projektu</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Wymagana konfiguracja</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>RAM do obliczeń: %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>Dostępna RAM: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Przejdź do obliczeń →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Wybierz kartę</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Karta turn</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Karta river</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Karta flopa</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Usuń kartę</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Wariant gry</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Przełącz na Hold’em</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Przełącz na Short Deck</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Model użyteczności</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Przełącz na cash</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Przełącz na ICM</translation>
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
            <translation>3-bet %1 vs 4-bet %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 vs 3-bet %2</translation>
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
            <translation>3b</translation>
        </message>
        <message>
            <source>3b cold call</source>
            <translation>Cold call 3b</translation>
        </message>
        <message>
            <source>3bet</source>
            <translation>3-bet</translation>
        </message>
        <message>
            <source>4b</source>
            <translation>4b</translation>
        </message>
        <message>
            <source>4bet</source>
            <translation>4-bet</translation>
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
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Dodaj folder (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Dodaj folder (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>Czy na pewno usunąć ten zapisany profil?</translation>
        </message>
        <message>
            <source>Bomb pot</source>
            <translation>Bomb pot</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Sprawdzenie</translation>
        </message>
        <message>
            <source>Call 3b</source>
            <translation>Sprawdzenie 3b</translation>
        </message>
        <message>
            <source>Call 4b</source>
            <translation>Sprawdzenie 4b</translation>
        </message>
        <message>
            <source>Call raise</source>
            <translation>Sprawdzenie podbicia</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Czek za</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Wybierz zapisany profil:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Usuń zakres</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Usuń profil ustawień</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Skrajnie luźny</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Pas</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Nazwa folderu:</translation>
        </message>
        <message>
            <source>Heads up</source>
            <translation>Heads-up</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Importuj zakres</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Import nie powiódł się: %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Import nie powiódł się: plik nie zawiera rozpoznawalnych rąk.</translation>
        </message>
        <message>
            <source>Limp</source>
            <translation>Limp</translation>
        </message>
        <message>
            <source>Limp-3b</source>
            <translation>Limp-3b</translation>
        </message>
        <message>
            <source>Limp-call</source>
            <translation>Limp-call</translation>
        </message>
        <message>
            <source>Load Settings Profile</source>
            <translation>Wczytaj profil ustawień</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Luźno-agresywny</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Luźniejszy regularny</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Maniak</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Nazwa zakresu:</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Nit</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Bez rake</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>Brak zakresu do zaimportowania.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Brak zapisanych profili.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Inne</translation>
        </message>
        <message>
            <source>Overfolder</source>
            <translation>Nadmiernie foldujący</translation>
        </message>
        <message>
            <source>Passive</source>
            <translation>Pasywny</translation>
        </message>
        <message>
            <source>Passive loose</source>
            <translation>Pasywny luźny</translation>
        </message>
        <message>
            <source>Passive neutral</source>
            <translation>Pasywny neutralny</translation>
        </message>
        <message>
            <source>Passive tight</source>
            <translation>Pasywny ciasny</translation>
        </message>
        <message>
            <source>Please enter a name.</source>
            <translation>Wpisz nazwę.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Wybierz profil.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Nazwa profilu:</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Tekst zakresu (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>Zapisz zakres IP</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>Zapisz zakres OOP</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Zapisz profil ustawień</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>Standardowy LAG</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Tego nie można cofnąć.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Ciaśniejszy regularny</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Słabsi regularni</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>np. 100bb bez rake (szybki)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>np. otwarcie BTN (własne)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>np. BTN vs BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>np. BTN vs BB (domyślny)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>nieznany błąd</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>vs RFI %1</translation>
        </message>
        <message>
            <source>vs 3bet</source>
            <translation>vs 3-bet</translation>
        </message>
        <message>
            <source>vs 4bet</source>
            <translation>vs 4-bet</translation>
        </message>
        <message>
            <source>vs RFI</source>
            <translation>vs RFI</translation>
        </message>
        <message>
            <source>Sizes in % of the pot, separated by commas; "," alone means none</source>
            <translation>Rozmiary w % puli, oddzielone przecinkami; sam „,” oznacza brak</translation>
        </message>
        <message>
            <source>33 or ,</source>
            <translation>33 lub ,</translation>
        </message>
        <message>
            <source>75 or ,</source>
            <translation>75 lub ,</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Czy na pewno usunąć ten folder?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>Czy na pewno usunąć ten zakres?</translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>Nie odczytano, pominięto: %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>Brak w Short Deck, pominięto: %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>i %1 więcej</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>Zostanie też usunięty %n element. Tego nie można cofnąć.</numerusform>
                <numerusform>Zostaną też usunięte %n elementy. Tego nie można cofnąć.</numerusform>
                <numerusform>Zostanie też usuniętych %n elementów. Tego nie można cofnąć.</numerusform>
            </translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>Profil nie został zapisany: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>Zakres nie został zapisany: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>Folder nie został zapisany: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>Nic nie zostało usunięte: nie można zapisać folderu ani pliku ustawień.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Inne okno Varnholt jest zajęte ustawieniami. Spróbuj ponownie.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Usuń folder</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>Board blokuje każdą rękę tego zakresu</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>Profil nie został zapisany: nie można odczytać pliku ustawień.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>Zakres nie został zapisany: nie można odczytać pliku ustawień.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>Folder nie został zapisany: nie można odczytać pliku ustawień.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>Nic nie zostało usunięte: nie można odczytać pliku ustawień.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Drzewo gry</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>Rozdanie: %1</translation>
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
            <translation>Dostępne akcje</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Widok strategii</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>Ruch: %1</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Rozkłady</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Widok zakresu</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Graj przeciw rozwiązaniu</translation>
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
            <translation>Eksploatowalność</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Częstości akcji</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Pula</translation>
        </message>
        <message>
            <source>Stack (%1)</source>
            <translation>Stack (%1)</translation>
        </message>
        <message>
            <source>To call</source>
            <translation>Do sprawdzenia</translation>
        </message>
        <message>
            <source>Rake taken</source>
            <translation>Pobrany rake</translation>
        </message>
        <message>
            <source>SPR</source>
            <translation>SPR</translation>
        </message>
        <message>
            <source>Pot odds</source>
            <translation>Pot odds</translation>
        </message>
        <message>
            <source>Strategy by Hand</source>
            <translation>Strategia według rąk</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Tryb standardowy</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Tryb blokady węzła</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Kategorie</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>Widoczne: %1</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Szczegóły rąk</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Szukaj (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Wczytywanie kombinacji…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>Brak kombinacji do wyświetlenia w tym węźle.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Filtr: %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Żadna kombinacja nie pasuje do filtrów.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Losowa</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Blokowanie węzłów</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>Blokowanie jest dostępne tylko w węzłach decyzyjnych.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Mieszana</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>częstość</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>częst.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Usuń blokady</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Rozwiąż ponownie</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Wskazówka: wpisz powyżej częstości, a potem kliknij rękę w macierzy, aby zastosować strategię mieszaną.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Wskazówka: wybierz powyżej akcję, a potem kliknij rękę w macierzy, aby ją zablokować.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Equity według rąk</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV według rąk</translation>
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
            <translation>Obliczanie rozkładów…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Rozkłady niedostępne.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Obliczanie…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Brak danych</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Dobrze</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Źle — najlepsza: %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Gra przeciw rozwiązaniu</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Rola: %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Wybierz rolę, aby zacząć</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Graj jako OOP</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Graj obiema</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Graj jako IP</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Kolejne rozdanie</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Zakończ ćwiczenie</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Ćwicz spot</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Kliknij turn/river, aby zmienić</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Historia rozdań</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statystyki</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Flop</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Ręce</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Podsumowanie</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Zwycięzca: %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Wygrana: %1   Rake: %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>Utracone EV: %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Błędna: %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Poprawna: %1</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Karta turnu</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Karta rivera</translation>
        </message>
        <message>
            <source>Best for OOP</source>
            <translation>Najlepsza dla OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Najlepsza dla IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV przeciw rozwiązaniu (skumulowane)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Optymalne</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Faktyczne</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Rozdanie %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Optymalne: %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Faktyczne: %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>EV rozdania: %1 (opt.) / %2 (fakt.)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Bezbłędnie</translation>
        </message>
        <message>
            <source>Tie</source>
            <translation>Remis</translation>
        </message>
        <message>
            <source>OOP: %1    IP: %2</source>
            <translation>OOP: %1    IP: %2</translation>
        </message>
        <message>
            <source>OOP equity: %1</source>
            <translation>Equity OOP: %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>Equity IP: %1</translation>
        </message>
        <message>
            <source>OOP EV: %1</source>
            <translation>EV OOP: %1</translation>
        </message>
        <message>
            <source>IP EV: %1</source>
            <translation>EV IP: %1</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Pula: %1</translation>
        </message>
        <message>
            <source>Stack: %1</source>
            <translation>Stack: %1</translation>
        </message>
        <message>
            <source>Rake: %1</source>
            <translation>Prowizja: %1</translation>
        </message>
        <message>
            <source>OOP action: %1</source>
            <translation>Akcja OOP: %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 wygrywa %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Pula podzielona</translation>
            <translation>Stos: %1</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>Nie zapisano w tym projekcie — rozwiąż ponownie, aby badać każdy węzeł</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Otwarto z %1 · zapisane węzły: %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>Nie zapisano w tym projekcie — rozwiąż ponownie, aby ćwiczyć</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>jednostki wypłat</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV według rąk, w jednostkach wypłat</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>EV OOP: %1 jednostek wypłat</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>EV IP: %1 jednostek wypłat</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Żadna ręka z zakresu przeciwnika nie pasuje do tej karty. Wybierz inną kartę.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Wybierz kartę turnu</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>Wybierz kartę riveru</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>Rozkłady wylicza się z samego rozwiązania, którego plik projektu nie przechowuje: rozwiąż ponownie, aby je narysować.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>Najlepsze karty wymagają ponownego rozwiązania: plik projektu nie przechowuje EV, według których się je wybiera.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n rozdanie</numerusform>
                <numerusform>%n rozdania</numerusform>
                <numerusform>%n rozdań</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n opcja</numerusform>
                <numerusform>%n opcje</numerusform>
                <numerusform>%n opcji</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Losowa karta turnu</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Losowa karta riveru</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Kliknij turn, aby go zmienić</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>Kliknij river, aby go zmienić</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Wszystkie pliki (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Zastąp</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>Zastąpić plik?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>Folder dla „%1” nie istnieje.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>„%1” nie istnieje.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>„%1” to folder.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>Folder wyżej</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Folder domowy</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>Brak pasujących plików w tym folderze</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Nazwa pliku lub ścieżka</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Nazwa pliku lub ścieżka do otwarcia</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>„%1” już istnieje. Zastąpić?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>Rozmiary betów OOP na flopie</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>Rozmiary podbić OOP na flopie</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>Rozmiary betów OOP na turnie</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>Rozmiary podbić OOP na turnie</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>Rozmiary betów OOP na riverze</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>Rozmiary podbić OOP na riverze</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>Rozmiary betów IP na flopie</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>Rozmiary podbić IP na flopie</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>Rozmiary betów IP na turnie</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>Rozmiary podbić IP na turnie</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>Rozmiary betów IP na riverze</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>Rozmiary podbić IP na riverze</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>Board potrzebuje 3, 4 lub 5 kart, każda z figurą i kolorem</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>Board zawiera dwa razy tę samą kartę</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 są puste — wpisz rozmiary albo „,” dla braku</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>Zakres OOP nie ma żadnej ręki</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>Zakres IP nie ma żadnej ręki</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>Pula startowa musi być większa od 0</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>Efektywny stack musi być większy od 0</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>Stack OOP musi wynosić co najmniej jeden cały żeton</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>Stack IP musi wynosić co najmniej jeden cały żeton</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>Wypłaty ICM: podaj wypłaty w całych żetonach, nie więcej miejsc niż graczy</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Pozostałe stacki: całe żetony, oddzielone przecinkami</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>Za mało wolnej pamięci dla tego spotu</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Szacowanie pamięci potrzebnej dla tego spotu…</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Najpierw rozpocznij projekt</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>Zapisano %1</translation>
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
            <translation>Niektóre wartości nie zostały wczytane</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Te wartości projektu wykraczają poza to, co przyjmują ich pola; każde pole zachowuje wartość domyślną.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>Nie można oszacować pamięci potrzebnej dla tego spotu: %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>Trwa rozwiązywanie. Zatrzymać je i zamknąć?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Zatrzymaj i zamknij</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>Karty %1 z boardu nie ma w talii short deck (6 do A)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1 musi być liczbą całkowitą od %2 do %3</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1 musi mieścić się w zakresie od %2 do %3</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 łącznie nie mogą przekraczać %2</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Te wartości profilu wykraczają poza to, co przyjmują ich pola, i nie zostały wczytane.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>Wielkość puli musi być większa od 0</translation>
        </message>
        <message>
            <source>OOP range: %1</source>
            <translation>Zakres OOP: %1</translation>
        </message>
        <message>
            <source>IP range: %1</source>
            <translation>Zakres IP: %1</translation>
        </message>
        <message>
            <source>OOP range: the board blocks every hand</source>
            <translation>Zakres OOP: board blokuje każdą rękę</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>Zakres IP: board blokuje każdą rękę</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>Zapisać bieżący projekt?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>Bieżący projekt ma niezapisane wyniki lub zmiany ustawień. Zapisać je przed kontynuowaniem?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Odrzuć</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Zapisz…</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Poza zakresem: od %1 do %2. Zachowano %3.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>Znak nie jest dozwolony. Zachowano %1.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Tylko liczby całkowite. Zachowano %1.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Za dużo miejsc po przecinku: najwyżej %1. Zachowano %2.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>To nie jest liczba. Zachowano %1.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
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
