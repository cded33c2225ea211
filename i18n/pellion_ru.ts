<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>HandBuckets</name>
        <message>
            <source>straight flush</source>
            <translation>стрит-флеш</translation>
        </message>
        <message>
            <source>quads</source>
            <translation>каре</translation>
        </message>
        <message>
            <source>full house</source>
            <translation>фулл-хаус</translation>
        </message>
        <message>
            <source>flush</source>
            <translation>флеш</translation>
        </message>
        <message>
            <source>straight</source>
            <translation>стрит</translation>
        </message>
        <message>
            <source>set</source>
            <translation>сет</translation>
        </message>
        <message>
            <source>trips</source>
            <translation>трипс</translation>
        </message>
        <message>
            <source>two pair</source>
            <translation>две пары</translation>
        </message>
        <message>
            <source>top pair</source>
            <translation>топ-пара</translation>
        </message>
        <message>
            <source>overpair</source>
            <translation>оверпара</translation>
        </message>
        <message>
            <source>middle pair</source>
            <translation>средняя пара</translation>
        </message>
        <message>
            <source>bottom pair</source>
            <translation>нижняя пара</translation>
        </message>
        <message>
            <source>dry pair</source>
            <translation>сухая пара</translation>
        </message>
        <message>
            <source>flush draw</source>
            <translation>флеш-дро</translation>
        </message>
        <message>
            <source>missed FD</source>
            <translation>несыгравшее флеш-дро</translation>
        </message>
        <message>
            <source>open ended straight draw</source>
            <translation>двустороннее стрит-дро</translation>
        </message>
        <message>
            <source>missed OESD</source>
            <translation>несыгравшее двустороннее стрит-дро</translation>
        </message>
        <message>
            <source>gutter</source>
            <translation>гатшот</translation>
        </message>
        <message>
            <source>missed gutter</source>
            <translation>несыгравший гатшот</translation>
        </message>
        <message>
            <source>back door flush draw</source>
            <translation>бэкдор флеш-дро</translation>
        </message>
        <message>
            <source>air</source>
            <translation>воздух</translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message>
            <source>Ready</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Starting...</source>
            <translation>Запуск...</translation>
        </message>
        <message>
            <source>Not ready: enter a valid board first</source>
            <translation>Не готово: сначала введите корректный борд</translation>
        </message>
        <message>
            <source>Not ready: select at least one hand in both ranges</source>
            <translation>Не готово: выберите хотя бы одну руку в обоих диапазонах</translation>
        </message>
        <message>
            <source>Not ready: fill out both OOP and IP sizing</source>
            <translation>Не готово: заполните размеры ставок OOP и IP</translation>
        </message>
        <message>
            <source>Not enough RAM to solve (after clearing previous results)</source>
            <translation>Недостаточно памяти для решения (после очистки предыдущих результатов)</translation>
        </message>
        <message>
            <source>Already running</source>
            <translation>Уже выполняется</translation>
        </message>
        <message>
            <source>Cancelling...</source>
            <translation>Отмена...</translation>
        </message>
        <message>
            <source>Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5</source>
            <translation>Борд %1 | итер. %2 | эксплуат.≈%3 | EV(oop)=%4 EV(ip)=%5</translation>
        </message>
        <message>
            <source>Solve failed: %1</source>
            <translation>Решение не удалось: %1</translation>
        </message>
        <message>
            <source>No previous solve config (solve once first)</source>
            <translation>Нет предыдущей конфигурации (сначала выполните решение)</translation>
        </message>
        <message>
            <source>Invalid/non-local file URL</source>
            <translation>Недопустимый или нелокальный адрес файла</translation>
        </message>
        <message>
            <source>Empty file path</source>
            <translation>Пустой путь к файлу</translation>
        </message>
        <message>
            <source>Failed to open file</source>
            <translation>Не удалось открыть файл</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>Не удалось открыть файл: %1</translation>
        </message>
        <message>
            <source>Failed to save file: %1</source>
            <translation>Не удалось сохранить файл: %1</translation>
        </message>
        <message>
            <source>Invalid JSON</source>
            <translation>Некорректный JSON</translation>
        </message>
        <message>
            <source>Unrecognized project format</source>
            <translation>Неизвестный формат проекта</translation>
        </message>
        <message>
            <source>Unsupported project version</source>
            <translation>Неподдерживаемая версия проекта</translation>
        </message>
        <message>
            <source>Loaded project (%1 strategy nodes, %2 combo nodes)</source>
            <translation>Проект загружен (узлов стратегии: %1, узлов комбо: %2)</translation>
        </message>
        <message>
            <source>The project could not be converted to JSON</source>
            <translation>Не удалось преобразовать проект в JSON</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>это не обычный файл</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>Не удалось записать файл: %1</translation>
        </message>
        <message>
            <source>The project is too large to save: a project file may hold at most %1 MB.</source>
            <translation>Проект слишком велик для сохранения: файл проекта может занимать не более %1 МБ.</translation>
        </message>
        <message>
            <source>"%1" is not a size</source>
            <translation>«%1» — не размер</translation>
        </message>
        <message>
            <source>"%1" is a raise size only</source>
            <translation>«%1» — только размер рейза</translation>
        </message>
        <message>
            <source>The spot has no tree to solve</source>
            <translation>У спота нет дерева для решения</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" has the wrong type.</source>
            <translation>Результаты проекта повреждены: у "%1" неверный тип.</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" cannot be %2.</source>
            <translation>Результаты проекта повреждены: "%1" не может быть равно %2.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Дерево результатов проекта повреждено: в узле %1 "%2" отсутствует или имеет неверный тип.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 cannot have "%2" %3.</source>
            <translation>Дерево результатов проекта повреждено: у узла %1 не может быть "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: node %1 points to node %2.</source>
            <translation>Дерево результатов проекта повреждено: узел %1 указывает на узел %2.</translation>
        </message>
        <message>
            <source>Stopping the previous solve…</source>
            <translation>Остановка предыдущего расчёта…</translation>
        </message>
        <message>
            <source>The previous solve has not stopped yet. Start again in a moment.</source>
            <translation>Предыдущий расчёт ещё не остановлен. Запустите снова через мгновение.</translation>
        </message>
        <message>
            <source>Failed to parse integer from '%1'</source>
            <translation>Не удаётся прочитать целое число из «%1»</translation>
        </message>
        <message>
            <source>Failed to parse floating-point number from '%1'</source>
            <translation>Не удаётся прочитать число из «%1»</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%1'</source>
            <translation>Размеры: недопустимый элемент «%1»</translation>
        </message>
        <message>
            <source>Invalid percent range '%1' (expected like '50%')</source>
            <translation>Недопустимый процентный диапазон «%1» (ожидается вида «50%»)</translation>
        </message>
        <message>
            <source>Betting tree too large: more than %1 nodes</source>
            <translation>Дерево ставок слишком велико: более %1 узлов</translation>
        </message>
        <message>
            <source>Betting tree too deep: more than %1 levels</source>
            <translation>Дерево ставок слишком глубокое: более %1 уровней</translation>
        </message>
        <message>
            <source>A weight in a range is not a number</source>
            <translation>Вес в диапазоне — не число</translation>
        </message>
        <message>
            <source>Board must include at least a flop (6 chars, e.g. AhKsQd)</source>
            <translation>На борде должен быть хотя бы флоп (6 символов, например AhKsQd)</translation>
        </message>
        <message>
            <source>Starting pot must be above zero</source>
            <translation>Начальный банк должен быть больше нуля</translation>
        </message>
        <message>
            <source>Effective stack must not be negative</source>
            <translation>Эффективный стек не может быть отрицательным</translation>
        </message>
        <message>
            <source>Pot and stacks exceed the chip range</source>
            <translation>Банк и стеки выходят за допустимый диапазон фишек</translation>
        </message>
        <message>
            <source>ICM mode requires oop_stack and ip_stack</source>
            <translation>Для режима ICM нужны стеки OOP и IP</translation>
        </message>
        <message>
            <source>ICM mode requires payouts (icm_payouts)</source>
            <translation>Для режима ICM нужны выплаты</translation>
        </message>
        <message>
            <source>ICM mode requires stack sizes for all payout places</source>
            <translation>Для режима ICM нужны стеки для всех призовых мест</translation>
        </message>
        <message>
            <source>ICM stacks must not be negative</source>
            <translation>Стеки ICM не могут быть отрицательными</translation>
        </message>
        <message>
            <source>ICM stacks exceed the chip range</source>
            <translation>Стеки ICM выходят за допустимый диапазон фишек</translation>
        </message>
        <message>
            <source>Unknown street</source>
            <translation>Неизвестная улица</translation>
        </message>
        <message>
            <source>Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'</source>
            <translation>Размеры: недопустимый элемент «%». Используйте числа вроде «33, 75» или «33%, 75%»</translation>
        </message>
        <message>
            <source>Integer value is out of range</source>
            <translation>Целое число вне допустимого диапазона</translation>
        </message>
        <message>
            <source>Geometric streets must be positive</source>
            <translation>Число улиц геометрического размера должно быть положительным</translation>
        </message>
        <message>
            <source>Raise cap is only valid for raises</source>
            <translation>Ограничение рейзов допустимо только для рейзов</translation>
        </message>
        <message>
            <source>Raise cap must end with 'r'</source>
            <translation>Ограничение рейзов должно заканчиваться на «r»</translation>
        </message>
        <message>
            <source>Raise cap must be positive</source>
            <translation>Ограничение рейзов должно быть положительным</translation>
        </message>
        <message>
            <source>Empty bet size token</source>
            <translation>Пустой размер ставки</translation>
        </message>
        <message>
            <source>Relative raise (x) is not allowed in this context</source>
            <translation>Относительный рейз (x) здесь недопустим</translation>
        </message>
        <message>
            <source>Relative raise must exceed 1.0x</source>
            <translation>Относительный рейз должен быть больше 1.0x</translation>
        </message>
        <message>
            <source>Player range empty after filtering board cards</source>
            <translation>Диапазон игрока пуст после исключения карт борда</translation>
        </message>
        <message>
            <source>Invalid combo pattern length</source>
            <translation>Недопустимая длина шаблона комбинации</translation>
        </message>
        <message>
            <source>First rank must be &gt;= second rank</source>
            <translation>Первый ранг должен быть &gt;= второго</translation>
        </message>
        <message>
            <source>Duplicate cards are not allowed</source>
            <translation>Повторяющиеся карты недопустимы</translation>
        </message>
        <message>
            <source>Empty combo</source>
            <translation>Пустая комбинация</translation>
        </message>
        <message>
            <source>Invalid suitedness suffix</source>
            <translation>Недопустимый суффикс одномастности</translation>
        </message>
        <message>
            <source>Pair cannot have suitedness suffix</source>
            <translation>У пары не может быть суффикса одномастности</translation>
        </message>
        <message>
            <source>Pair cannot be suited/offsuit</source>
            <translation>Пара не может быть одномастной или разномастной</translation>
        </message>
        <message>
            <source>Weight string is empty</source>
            <translation>Вес не указан</translation>
        </message>
        <message>
            <source>Weight string contains invalid characters</source>
            <translation>Вес содержит недопустимые символы</translation>
        </message>
        <message>
            <source>Weight must be within [0, 1]</source>
            <translation>Вес должен быть в пределах [0, 1]</translation>
        </message>
        <message>
            <source>Suitedness mismatch in range</source>
            <translation>В интервале смешаны одномастные и разномастные руки</translation>
        </message>
        <message>
            <source>Unsupported range expression</source>
            <translation>Неподдерживаемое выражение диапазона</translation>
        </message>
        <message>
            <source>Expected trailing '+'</source>
            <translation>Ожидался «+» в конце</translation>
        </message>
        <message>
            <source>Missing range expression</source>
            <translation>Отсутствует выражение диапазона</translation>
        </message>
        <message>
            <source>Cards must differ</source>
            <translation>Карты должны различаться</translation>
        </message>
        <message>
            <source>Flop cards must be defined</source>
            <translation>Карты флопа должны быть заданы</translation>
        </message>
        <message>
            <source>Flop contains a card not in the selected deck variant</source>
            <translation>На флопе есть карта, которой нет в выбранной колоде</translation>
        </message>
        <message>
            <source>Flop cards must be unique</source>
            <translation>Карты флопа не должны повторяться</translation>
        </message>
        <message>
            <source>Turn card not in the selected deck variant</source>
            <translation>Карты тёрна нет в выбранной колоде</translation>
        </message>
        <message>
            <source>Turn conflicts with flop</source>
            <translation>Карта тёрна уже лежит на флопе</translation>
        </message>
        <message>
            <source>River card not in the selected deck variant</source>
            <translation>Карты ривера нет в выбранной колоде</translation>
        </message>
        <message>
            <source>River conflicts with existing cards</source>
            <translation>Карта ривера уже лежит на борде</translation>
        </message>
        <message>
            <source>River cannot be dealt without a turn</source>
            <translation>Ривер невозможен без тёрна</translation>
        </message>
        <message>
            <source>Invalid rank character</source>
            <translation>Недопустимый символ ранга</translation>
        </message>
        <message>
            <source>Invalid suit character</source>
            <translation>Недопустимый символ масти</translation>
        </message>
        <message>
            <source>Card token must consist of two characters</source>
            <translation>Карта записывается двумя символами</translation>
        </message>
        <message>
            <source>Flop string must contain exactly three cards</source>
            <translation>Флоп должен состоять ровно из трёх карт</translation>
        </message>
        <message>
            <source>Pocket cannot contain duplicate cards</source>
            <translation>В стартовой руке не может быть двух одинаковых карт</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>The project's results are damaged: "%1" is missing.</source>
            <translation>Результаты проекта повреждены: отсутствует "%1".</translation>
        </message>
        <message>
            <source>The project's result tree is damaged: it has no nodes.</source>
            <translation>Дерево результатов проекта повреждено: в нём нет узлов.</translation>
        </message>
        <message>
            <source>The project's solve settings cannot be solved: %1</source>
            <translation>Настройки расчёта проекта невозможно рассчитать: %1</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: at node %1, "%2" is missing or has the wrong type.</source>
            <translation>Сохранённые узлы проекта повреждены: в узле %1 "%2" отсутствует или имеет неверный тип.</translation>
        </message>
        <message>
            <source>The project's stored nodes are damaged: node %1 cannot have "%2" %3.</source>
            <translation>Сохранённые узлы проекта повреждены: у узла %1 не может быть "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) has the wrong type.</source>
            <translation>Настройки расчёта проекта повреждены: у поля «%1» (%2) неверный тип.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3.</source>
            <translation>Настройки расчёта проекта повреждены: поле «%1» (%2) не может быть равно %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" (%2) cannot be %3 (%4).</source>
            <translation>Настройки расчёта проекта повреждены: поле «%1» (%2) не может быть равно %3 (%4).</translation>
        </message>
        <message>
            <source>The project's set-up is damaged: "%1" (%2) cannot be %3.</source>
            <translation>Настройка спота в проекте повреждена: поле «%1» (%2) не может быть равно %3.</translation>
        </message>
        <message>
            <source>The project's solve settings do not match its results: they were not solved with "%1" (%2) %3.</source>
            <translation>Настройки расчёта проекта не соответствуют его результатам: они были рассчитаны не с «%1» (%2) %3.</translation>
        </message>
        <message>
            <source>The project's stored nodes do not match its result tree: node %1 cannot have "%2" %3.</source>
            <translation>Сохранённые узлы проекта не соответствуют его дереву результатов: у узла %1 не может быть "%2" %3.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 cannot have "%2" %3.</source>
            <translation>Дерево результатов проекта нарушает правила игры: у узла %1 не может быть "%2" %3.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: "%1" has the wrong type.</source>
            <translation>Настройки расчёта проекта повреждены: у «%1» неверный тип.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) cannot be %3.</source>
            <translation>Не готово: поле «%1» (%2) не может быть равно %3.</translation>
        </message>
        <message>
            <source>Not ready: "%1" (%2) has the wrong type.</source>
            <translation>Не готово: у поля «%1» (%2) неверный тип.</translation>
        </message>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>Дерево результатов проекта повреждено: описан %n узел, но действия указаны для %1.</numerusform>
                <numerusform>Дерево результатов проекта повреждено: описано %n узла, но действия указаны для %1.</numerusform>
                <numerusform>Дерево результатов проекта повреждено: описано %n узлов, но действия указаны для %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>Invalid file URL.</source>
            <translation>Недопустимый URL файла.</translation>
        </message>
        <message>
            <source>Only local files are supported.</source>
            <translation>Поддерживаются только локальные файлы.</translation>
        </message>
        <message>
            <source>Empty file path.</source>
            <translation>Пустой путь к файлу.</translation>
        </message>
        <message>
            <source>File does not exist.</source>
            <translation>Файл не существует.</translation>
        </message>
        <message>
            <source>Failed to open file: not a regular file</source>
            <translation>Не удалось открыть файл: это не обычный файл</translation>
        </message>
        <message>
            <source>File is too large (%1 bytes; the limit is %2 bytes).</source>
            <translation>Файл слишком большой (байт: %1; предел в байтах: %2).</translation>
        </message>
        <message>
            <source>the existing file is not writable</source>
            <translation>существующий файл защищён от записи</translation>
        </message>
        <message>
            <source>incomplete write</source>
            <translation>запись не завершена</translation>
        </message>
        <message>
            <source>Not ready: %1 together cannot exceed %2.</source>
            <translation>Не готово: %1 в сумме не могут превышать %2.</translation>
        </message>
        <message>
            <source>The project's solve settings are damaged: %1 together cannot exceed %2.</source>
            <translation>Настройки расчёта проекта повреждены: %1 в сумме не могут превышать %2.</translation>
        </message>
        <message>
            <source>The project's result tree breaks the rules of the game: node %1 does not deal %2.</source>
            <translation>Дерево результатов проекта нарушает правила игры: узел %1 не сдаёт %2.</translation>
        </message>
        <message>
            <source>"%1" (%2)</source>
            <translation>«%1» (%2)</translation>
        </message>
        <message>
            <source>The file is not text.</source>
            <translation>Файл не является текстом.</translation>
        </message>
        <message>
            <source>The file holds no project</source>
            <translation>Файл не содержит проекта</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the OOP range</source>
            <translation>Не готово: солвер не может прочитать диапазон OOP</translation>
        </message>
        <message>
            <source>Not ready: the solver cannot read the IP range</source>
            <translation>Не готово: солвер не может прочитать диапазон IP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the OOP range</source>
            <translation>Не готово: борд блокирует все руки диапазона OOP</translation>
        </message>
        <message>
            <source>Not ready: the board blocks every hand of the IP range</source>
            <translation>Не готово: борд блокирует все руки диапазона IP</translation>
        </message>
        <message>
            <source>Not ready: OOP range: “%1”: separate hands with commas</source>
            <translation>Не готово: диапазон OOP: «%1»: разделяйте руки запятыми</translation>
        </message>
        <message>
            <source>Not ready: IP range: “%1”: separate hands with commas</source>
            <translation>Не готово: диапазон IP: «%1»: разделяйте руки запятыми</translation>
        </message>
    </context>
    <context>
        <name>UpdateManager</name>
        <message>
            <source>Update URL is not configured.</source>
            <translation>Адрес обновлений не настроен.</translation>
        </message>
        <message>
            <source>Update check failed: %1</source>
            <translation>Не удалось проверить обновления: %1</translation>
        </message>
        <message>
            <source>Invalid update response (HTTP %1).</source>
            <translation>Некорректный ответ сервера обновлений (HTTP %1).</translation>
        </message>
        <message>
            <source>No download URL available.</source>
            <translation>Адрес загрузки недоступен.</translation>
        </message>
        <message>
            <source>Failed to create download file.</source>
            <translation>Не удалось создать файл загрузки.</translation>
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation>Ошибка загрузки: %1</translation>
        </message>
        <message>
            <source>Failed to finalize download file (HTTP %1).</source>
            <translation>Не удалось завершить запись загруженного файла (HTTP %1).</translation>
        </message>
        <message>
            <source>No downloaded update is ready to install.</source>
            <translation>Нет загруженного обновления, готового к установке.</translation>
        </message>
        <message>
            <source>No update is available.</source>
            <translation>Обновлений нет.</translation>
        </message>
        <message>
            <source>the server %1 did not answer in time</source>
            <translation>сервер %1 не ответил вовремя</translation>
        </message>
        <message>
            <source>the server %1 was not found</source>
            <translation>сервер %1 не найден</translation>
        </message>
        <message>
            <source>the server %1 refused the connection</source>
            <translation>сервер %1 отклонил соединение</translation>
        </message>
        <message>
            <source>the connection to the server %1 was broken off</source>
            <translation>соединение с сервером %1 было прервано</translation>
        </message>
        <message>
            <source>no connection to the server %1</source>
            <translation>нет соединения с сервером %1</translation>
        </message>
        <message>
            <source>no secure connection to the server %1 could be made</source>
            <translation>не удалось установить защищённое соединение с сервером %1</translation>
        </message>
        <message>
            <source>the server %1 answered with an error (HTTP %2)</source>
            <translation>сервер %1 ответил ошибкой (HTTP %2)</translation>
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
            <translation>%1 комбо</translation>
        </message>
        <message>
            <source>%1% equity</source>
            <translation>%1% эквити</translation>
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
            <translation>Ставка %1</translation>
        </message>
        <message>
            <source>Raise %1</source>
            <translation>Рейз %1</translation>
        </message>
        <message>
            <source>Bet</source>
            <translation>Ставка</translation>
        </message>
        <message>
            <source>Raise</source>
            <translation>Рейз</translation>
        </message>
        <message>
            <source>Check</source>
            <translation>Чек</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Колл</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Фолд</translation>
        </message>
        <message>
            <source>All-in</source>
            <translation>Олл-ин</translation>
        </message>
        <message>
            <source>Deal</source>
            <translation>Раздача</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Конечный узел</translation>
        </message>
        <message>
            <source>Pot: %1</source>
            <translation>Банк: %1</translation>
        </message>
        <message>
            <source>Freq: %1%</source>
            <translation>Част.: %1%</translation>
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
            <translation>Диапазон</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>напр., AA, KK, AKs, QQ+ или 50%</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n рука</numerusform>
                <numerusform>%n руки</numerusform>
                <numerusform>%n рук</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Home</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Подготовка</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Решение</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Результаты</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Start a new project (or load one) from Home to enable Project</source>
            <translation>Создайте новый проект (или загрузите существующий) на главной, чтобы открыть «Проект»</translation>
        </message>
        <message>
            <source>Fill board, ranges, and sizings to enable Solve</source>
            <translation>Заполните борд, диапазоны и размеры ставок, чтобы открыть «Решение»</translation>
        </message>
        <message>
            <source>Run a solve to enable Results</source>
            <translation>Запустите решение, чтобы открыть «Результаты»</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Завершение</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Запуск</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Инициализация</translation>
        </message>
        <message>
            <source>Solving</source>
            <translation>Решение</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Достигнут лимит итераций: %1 при цели %2</translation>
        </message>
    </context>
    <context>
        <name>Sidebar</name>
        <message>
            <source>Home</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>Setup</source>
            <translation>Подготовка</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Решение</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Результаты</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Overview &amp; quick actions</source>
            <translation>Обзор и быстрые действия</translation>
        </message>
        <message>
            <source>Board, ranges, tree</source>
            <translation>Борд, диапазоны, дерево</translation>
        </message>
        <message>
            <source>Run solver</source>
            <translation>Запуск солвера</translation>
        </message>
        <message>
            <source>Browse strategies</source>
            <translation>Просмотр стратегий</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>Poker Solver</source>
            <translation>Покерный солвер</translation>
        </message>
    </context>
    <context>
        <name>HomePage</name>
        <message>
            <source>New Solve</source>
            <translation>Новое решение</translation>
        </message>
        <message>
            <source>Quick Solve</source>
            <translation>Быстрое решение</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Импорт диапазона</translation>
        </message>
        <message>
            <source>%1s</source>
            <translation>%1 с</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>%1m %2s</source>
            <translation>%1 мин %2 с</translation>
        </message>
        <message>
            <source>Jan</source>
            <translation>янв</translation>
        </message>
        <message>
            <source>Feb</source>
            <translation>фев</translation>
        </message>
        <message>
            <source>Mar</source>
            <translation>мар</translation>
        </message>
        <message>
            <source>Apr</source>
            <translation>апр</translation>
        </message>
        <message>
            <source>May</source>
            <translation>май</translation>
        </message>
        <message>
            <source>Jun</source>
            <translation>июн</translation>
        </message>
        <message>
            <source>Jul</source>
            <translation>июл</translation>
        </message>
        <message>
            <source>Aug</source>
            <translation>авг</translation>
        </message>
        <message>
            <source>Sep</source>
            <translation>сен</translation>
        </message>
        <message>
            <source>Oct</source>
            <translation>окт</translation>
        </message>
        <message>
            <source>Nov</source>
            <translation>ноя</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>дек</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>Пн</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>Вт</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>Ср</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>Чт</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>Пт</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>Сб</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>Вс</translation>
        </message>
        <message>
            <source> (future)</source>
            <translation> (будущее)</translation>
        </message>
        <message>
            <source>Solves: %1</source>
            <translation>Решений: %1</translation>
        </message>
        <message>
            <source>Avg iters: %1</source>
            <translation>Сред. итераций: %1</translation>
        </message>
        <message>
            <source>Avg expl: %1</source>
            <translation>Сред. эксплуат.: %1</translation>
        </message>
        <message>
            <source>%1
Daily: %2
Total: %3
Avg runtime: %4</source>
            <translation>%1
За день: %2
Всего: %3
Сред. время: %4</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Не удалось сохранить</translation>
        </message>
        <message>
            <source>The project could not be saved to %1.</source>
            <translation>Не удалось сохранить проект в %1.</translation>
        </message>
        <message>
            <source>Open failed</source>
            <translation>Не удалось открыть</translation>
        </message>
        <message>
            <source>The project %1 could not be opened.</source>
            <translation>Не удалось открыть проект %1.</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>доступно: %1</translation>
        </message>
        <message>
            <source>%1 (%2 free)</source>
            <translation>%1 (свободно: %2)</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Сохранить проект</translation>
        </message>
        <message>
            <source>Varnholt Project (*.varnholtproj)</source>
            <translation>Проект Varnholt (*.varnholtproj)</translation>
        </message>
        <message>
            <source>JSON (*.json)</source>
            <translation>JSON (*.json)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Открыть проект</translation>
        </message>
        <message>
            <source>Clear Play vs. Solution Stats</source>
            <translation>Очистить статистику «Игра против решения»</translation>
        </message>
        <message>
            <source>Clear all Play vs. Solution statistics (today + total)?</source>
            <translation>Очистить всю статистику «Игра против решения» (сегодня + всего)?</translation>
        </message>
        <message>
            <source>Varnholt</source>
            <translation>Varnholt</translation>
        </message>
        <message>
            <source>A modern, high-performance holdem solver</source>
            <translation>Современный высокопроизводительный солвер холдема</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Открыть файл</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Быстрые действия</translation>
        </message>
        <message>
            <source>Configure board, ranges, tree</source>
            <translation>Борд, диапазоны и дерево</translation>
        </message>
        <message>
            <source>Use default settings</source>
            <translation>Настройки по умолчанию</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Загрузить из файла</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Игра против решения</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Hands (Today / Total)</source>
            <translation>Раздачи (сегодня / всего)</translation>
        </message>
        <message>
            <source>Accuracy (Today / Total)</source>
            <translation>Точность (сегодня / всего)</translation>
        </message>
        <message>
            <source>Avg EV Loss (Today / Total)</source>
            <translation>Сред. потеря EV (сегодня / всего)</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Solve history</source>
            <translation>История решений</translation>
        </message>
        <message>
            <source>Total solves</source>
            <translation>Всего решений</translation>
        </message>
        <message>
            <source>Solves this week</source>
            <translation>Решений за неделю</translation>
        </message>
        <message>
            <source>Average run time</source>
            <translation>Среднее время решения</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Engine</source>
            <translation>Движок</translation>
        </message>
        <message>
            <source>Varnholt Core</source>
            <translation>Varnholt Core</translation>
        </message>
        <message>
            <source>Threads</source>
            <translation>Потоки</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Память</translation>
        </message>
        <message>
            <source>Solves over time</source>
            <translation>Решения по времени</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>По дням</translation>
        </message>
        <message>
            <source>No solves yet</source>
            <translation>Решений пока нет</translation>
        </message>
        <message>
            <source>Solve Activity</source>
            <translation>Активность решений</translation>
        </message>
        <message>
            <source>Last 6 months</source>
            <translation>Последние 6 месяцев</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings folder or file cannot be written.</source>
            <translation>Не удалось сохранить статистику тренировки: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings folder or file cannot be written.</source>
            <translation>Последнее решение не записано: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: another Varnholt window was busy with the settings.</source>
            <translation>Не удалось сохранить статистику тренировки: другое окно Varnholt было занято настройками.</translation>
        </message>
        <message>
            <source>Practice statistics could not be stored: the settings file cannot be read.</source>
            <translation>Не удалось сохранить статистику тренировки: файл настроек нельзя прочитать.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: another Varnholt window was busy with the settings.</source>
            <translation>Последнее решение не записано: другое окно Varnholt было занято настройками.</translation>
        </message>
        <message>
            <source>The last solve was not recorded: the settings file cannot be read.</source>
            <translation>Последнее решение не записано: файл настроек нельзя прочитать.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again.</source>
            <translation>Статистика тренировки не очищена: другое окно Varnholt было занято настройками. Повторите попытку.</translation>
        </message>
        <message>
            <source>Practice statistics were not cleared: the settings folder or file cannot be written.</source>
            <translation>Статистика тренировки не очищена: папку или файл настроек нельзя записать.</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>System default</source>
            <translation>Как в системе</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Reset to Defaults</source>
            <translation>Сбросить по умолчанию</translation>
        </message>
        <message>
            <source>Save Settings</source>
            <translation>Сохранить настройки</translation>
        </message>
        <message>
            <source>Install update?</source>
            <translation>Установить обновление?</translation>
        </message>
        <message>
            <source>The downloaded installer will be opened with your system's default application. Continue?</source>
            <translation>Загруженный установщик будет открыт приложением по умолчанию в вашей системе. Продолжить?</translation>
        </message>
        <message>
            <source>Varnholt will download version %1 and then open the installer with your system's default application. Continue?</source>
            <translation>Varnholt загрузит версию %1 и затем откроет установщик приложением по умолчанию в вашей системе. Продолжить?</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>Dark Mode</source>
            <translation>Тёмная тема</translation>
        </message>
        <message>
            <source>Use dark color scheme throughout the interface</source>
            <translation>Использовать тёмную цветовую схему во всём интерфейсе</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Change the app language (takes effect immediately)</source>
            <translation>Сменить язык приложения (сразу)</translation>
        </message>
        <message>
            <source>Accent Color</source>
            <translation>Цвет акцента</translation>
        </message>
        <message>
            <source>Customize the app highlight color (buttons, accents, clubs/check).</source>
            <translation>Настроить цвет выделения (кнопки, акценты, трефы/чек).</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>oneTBB</source>
            <translation>oneTBB</translation>
        </message>
        <message>
            <source>Threading</source>
            <translation>Многопоточность</translation>
        </message>
        <message>
            <source>Apache 2.0</source>
            <translation>Apache 2.0</translation>
        </message>
        <message>
            <source>Licenses</source>
            <translation>Лицензии</translation>
        </message>
        <message>
            <source>Third-party notices and license texts are included in the 'licenses' folder next to the executable.</source>
            <translation>Уведомления сторонних компонентов и тексты лицензий находятся в папке «licenses» рядом с исполняемым файлом.</translation>
        </message>
        <message>
            <source>Open licenses folder</source>
            <translation>Открыть папку лицензий</translation>
        </message>
        <message>
            <source>Open notices</source>
            <translation>Открыть уведомления</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Обновления</translation>
        </message>
        <message>
            <source>Current version: %1</source>
            <translation>Текущая версия: %1</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестна</translation>
        </message>
        <message>
            <source>Last checked: %1</source>
            <translation>Последняя проверка: %1</translation>
        </message>
        <message>
            <source>Update available: %1</source>
            <translation>Доступно обновление: %1</translation>
        </message>
        <message>
            <source>No updates available.</source>
            <translation>Обновлений нет.</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Загружено</translation>
        </message>
        <message>
            <source>Downloading: %1%</source>
            <translation>Загрузка: %1%</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>Загрузка…</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Проверка...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Проверить обновления</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Обновление…</translation>
        </message>
        <message>
            <source>Install update</source>
            <translation>Установить обновление</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Runtime (dynamic linking)</source>
            <translation>Среда выполнения (динамическая компоновка)</translation>
        </message>
        <message>
            <source>The highlight color of buttons and marks. Clubs take it too, unless it would look like another suit.</source>
            <translation>Цвет выделения кнопок и отметок. Трефы тоже принимают его, если он не похож на другую масть.</translation>
        </message>
        <message>
            <source>The appearance was not saved: the settings folder or file cannot be written.</source>
            <translation>Оформление не сохранено: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>This language applies until Varnholt closes: the settings folder or file cannot be written.</source>
            <translation>Этот язык действует до закрытия Varnholt: папку или файл настроек нельзя записать.</translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message>
            <source>Max, 1 thread</source>
            <translation>Макс., 1 поток</translation>
        </message>
        <message>
            <source>1 thread</source>
            <translation>1 поток</translation>
        </message>
        <message>
            <source>OOP: don't donk on flop</source>
            <translation>OOP: без донк-бета на флопе</translation>
        </message>
        <message>
            <source>OOP: don't donk on turn</source>
            <translation>OOP: без донк-бета на тёрне</translation>
        </message>
        <message>
            <source>OOP: don't donk on river</source>
            <translation>OOP: без донк-бета на ривере</translation>
        </message>
        <message>
            <source>OOP: add all-in on flop</source>
            <translation>OOP: добавить олл-ин на флопе</translation>
        </message>
        <message>
            <source>OOP: add all-in on turn</source>
            <translation>OOP: добавить олл-ин на тёрне</translation>
        </message>
        <message>
            <source>OOP: add all-in on river</source>
            <translation>OOP: добавить олл-ин на ривере</translation>
        </message>
        <message>
            <source>IP: add all-in on flop</source>
            <translation>IP: добавить олл-ин на флопе</translation>
        </message>
        <message>
            <source>IP: add all-in on turn</source>
            <translation>IP: добавить олл-ин на тёрне</translation>
        </message>
        <message>
            <source>IP: add all-in on river</source>
            <translation>IP: добавить олл-ин на ривере</translation>
        </message>
        <message>
            <source>OOP: add all-in if jam &lt; %1% pot</source>
            <translation>OOP: добавить олл-ин, если пуш &lt; %1% банка</translation>
        </message>
        <message>
            <source>IP: add all-in if jam &lt; %1% pot</source>
            <translation>IP: добавить олл-ин, если пуш &lt; %1% банка</translation>
        </message>
        <message>
            <source>Iterations %1 • Target %2% (≈ %3) • Threads %4</source>
            <translation>Итерации %1 • Цель %2% (≈ %3) • Потоки %4</translation>
        </message>
        <message>
            <source>Ready to solve</source>
            <translation>Готово к расчёту</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Завершено</translation>
        </message>
        <message>
            <source>Starting solver…</source>
            <translation>Запуск солвера…</translation>
        </message>
        <message>
            <source>Initializing…</source>
            <translation>Инициализация…</translation>
        </message>
        <message>
            <source>Finalizing…</source>
            <translation>Завершение…</translation>
        </message>
        <message>
            <source>Iteration %1 | exploitability=%2</source>
            <translation>Итерация %1 | эксплуатируемость=%2</translation>
        </message>
        <message>
            <source>Finalizing</source>
            <translation>Завершение</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Выполняется</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Window %1/%2</source>
            <translation>Окно %1/%2</translation>
        </message>
        <message>
            <source>Iterations: %1</source>
            <translation>Итерации: %1</translation>
        </message>
        <message>
            <source>Measuring...</source>
            <translation>Замер...</translation>
        </message>
        <message>
            <source>Solve</source>
            <translation>Решение</translation>
        </message>
        <message>
            <source>Run the CFR solver and monitor progress in real-time.</source>
            <translation>Запустите CFR-солвер и следите за ходом расчёта в реальном времени.</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Конфигурация</translation>
        </message>
        <message>
            <source>Street</source>
            <translation>Улица</translation>
        </message>
        <message>
            <source>Pot / Stack</source>
            <translation>Банк / Стек</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Цель</translation>
        </message>
        <message>
            <source>Rake</source>
            <translation>Рейк</translation>
        </message>
        <message>
            <source>%1% (cap %2)</source>
            <translation>%1% (лимит %2)</translation>
        </message>
        <message>
            <source>Bet sizes</source>
            <translation>Размеры ставок</translation>
        </message>
        <message>
            <source>F %1/%2 • T %3/%4 • R %5/%6</source>
            <translation>Ф %1/%2 • Т %3/%4 • Р %5/%6</translation>
        </message>
        <message>
            <source>Options enabled</source>
            <translation>Включённые опции</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Управление</translation>
        </message>
        <message>
            <source>Solving...</source>
            <translation>Расчёт...</translation>
        </message>
        <message>
            <source>Start Solve</source>
            <translation>Начать расчёт</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>View Results →</source>
            <translation>Результаты →</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Вычисления</translation>
        </message>
        <message>
            <source>CPU threads utilized</source>
            <translation>Потоки ЦП</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Прогресс</translation>
        </message>
        <message>
            <source>The solver has finished iterating and is now finalizing the results.</source>
            <translation>Солвер завершил итерации и теперь подготавливает результаты.</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Показатели</translation>
        </message>
        <message>
            <source>Elapsed</source>
            <translation>Прошло</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Осталось</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>it/s</source>
            <translation>ит/с</translation>
        </message>
        <message>
            <source>Exploitability</source>
            <translation>Эксплуатируемость</translation>
        </message>
        <message>
            <source>Recent Runs</source>
            <translation>Недавние запуски</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>No runs yet — click Start Solve to record a run here.</source>
            <translation>Запусков пока нет — нажмите «Начать расчёт», чтобы записать запуск здесь.</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Завершено</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Отменено</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Iteration limit reached: %1 of target %2</source>
            <translation>Достигнут лимит итераций: %1 при цели %2</translation>
        </message>
        <message>
            <source>Iteration limit</source>
            <translation>Лимит итераций</translation>
        </message>
        <message>
            <source>The results' spot, re-solved with your node locks</source>
            <translation>Спот из результатов, пересчитанный с вашей фиксацией узлов</translation>
        </message>
        <message>
            <source>Your changes on the Setup page are not part of it. Start Solve or F5 solves the spot as it is set up now.</source>
            <translation>Ваши изменения на странице «Подготовка» в него не входят. «Начать расчёт» или F5 решает спот в его нынешнем виде.</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Без рейка</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Флоп</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Тёрн</translation>
        </message>
        <message>
            <source>River</source>
            <translation>Ривер</translation>
        </message>
        <message numerus="yes">
            <source>%n threads</source>
            <translation>
                <numerusform>%n поток</numerusform>
                <numerusform>%n потока</numerusform>
                <numerusform>%n потоков</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Макс., %n поток</numerusform>
                <numerusform>Макс., %n потока</numerusform>
                <numerusform>Макс., %n потоков</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message>
            <source>“%1”: separate hands with commas</source>
            <translation>«%1»: разделяйте руки запятыми</translation>
        </message>
        <message>
            <source>“%1” is not a hand (write AA, AKs, T9o or AsKh)</source>
            <translation>«%1» — не рука (пишите AA, AKs, T9o или AsKh)</translation>
        </message>
        <message>
            <source>“%1”: write the higher rank first</source>
            <translation>«%1»: старший ранг пишется первым</translation>
        </message>
        <message>
            <source>“%1”: a pair has no suited or offsuit form</source>
            <translation>«%1»: у пары нет одномастной или разномастной формы</translation>
        </message>
        <message>
            <source>“%1” holds the same card twice</source>
            <translation>«%1» содержит одну карту дважды</translation>
        </message>
        <message>
            <source>“%1”: both ends of a span need the same form</source>
            <translation>«%1»: оба конца диапазона должны иметь одну форму</translation>
        </message>
        <message>
            <source>“%1” is not a span the solver reads</source>
            <translation>«%1» — диапазон, который солвер не понимает</translation>
        </message>
        <message>
            <source>“%1”: a weight is a number from 0 to 1</source>
            <translation>«%1»: вес — число от 0 до 1</translation>
        </message>
        <message>
            <source>“%1”: a weight needs a hand before it</source>
            <translation>«%1»: перед весом должна стоять рука</translation>
        </message>
        <message>
            <source>“%1”: a percentage runs from 0 to 100</source>
            <translation>«%1»: процент должен быть от 0 до 100</translation>
        </message>
        <message>
            <source>No hand of this deck has a weight above 0</source>
            <translation>Ни у одной руки этой колоды вес не больше 0</translation>
        </message>
        <message>
            <source>“%1” is not a whole number of chips above 0</source>
            <translation>«%1» — не целое число фишек больше 0</translation>
        </message>
        <message>
            <source>“%1” is above the largest stack, %2 chips</source>
            <translation>«%1» больше наибольшего стека, %2 фишек</translation>
        </message>
        <message>
            <source>Standard Ranges</source>
            <translation>Стандартные диапазоны</translation>
        </message>
        <message>
            <source>Population Ranges</source>
            <translation>Диапазоны популяции</translation>
        </message>
        <message>
            <source>Custom Ranges</source>
            <translation>Свои диапазоны</translation>
        </message>
        <message>
            <source>Board</source>
            <translation>Борд</translation>
        </message>
        <message>
            <source>Short Deck</source>
            <translation>Шорт-дек</translation>
        </message>
        <message>
            <source>Holdem</source>
            <translation>Холдем</translation>
        </message>
        <message>
            <source>ICM</source>
            <translation>ICM</translation>
        </message>
        <message>
            <source>Cash</source>
            <translation>Кэш</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Game Settings</source>
            <translation>Настройки игры</translation>
        </message>
        <message>
            <source>Pot size</source>
            <translation>Размер банка</translation>
        </message>
        <message>
            <source>Starting Pot</source>
            <translation>Начальный банк</translation>
        </message>
        <message>
            <source>e.g., 100.0</source>
            <translation>напр., 100.0</translation>
        </message>
        <message>
            <source>Effective Stack</source>
            <translation>Эффективный стек</translation>
        </message>
        <message>
            <source>OOP stack</source>
            <translation>Стек OOP</translation>
        </message>
        <message>
            <source>e.g., 1000</source>
            <translation>напр., 1000</translation>
        </message>
        <message>
            <source>IP stack</source>
            <translation>Стек IP</translation>
        </message>
        <message>
            <source>Payouts</source>
            <translation>Выплаты</translation>
        </message>
        <message>
            <source>Enter comma-separated payout amounts for each paid place, in finishing order. Example: 50, 30, 20</source>
            <translation>Введите выплаты за каждое призовое место через запятую, по порядку мест. Пример: 50, 30, 20</translation>
        </message>
        <message>
            <source>e.g., 50, 30, 20</source>
            <translation>напр., 50, 30, 20</translation>
        </message>
        <message>
            <source>Other stack sizes</source>
            <translation>Другие стеки</translation>
        </message>
        <message>
            <source>Enter comma-separated stack sizes for the remaining players only, excluding OOP and IP. Example: 1200, 800, 400</source>
            <translation>Введите через запятую стеки только остальных игроков, без OOP и IP. Пример: 1200, 800, 400</translation>
        </message>
        <message>
            <source>e.g., 1200, 800, 400</source>
            <translation>напр., 1200, 800, 400</translation>
        </message>
        <message>
            <source>Rake (%)</source>
            <translation>Рейк (%)</translation>
        </message>
        <message>
            <source>e.g., 5.0</source>
            <translation>напр., 5.0</translation>
        </message>
        <message>
            <source>Rake Cap</source>
            <translation>Лимит рейка</translation>
        </message>
        <message>
            <source>e.g., 0</source>
            <translation>напр., 0</translation>
        </message>
        <message>
            <source>Target Exploitability (%)</source>
            <translation>Целевая эксплуатируемость (%)</translation>
        </message>
        <message>
            <source>e.g., 0.10</source>
            <translation>напр., 0.10</translation>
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
            <translation>Сайзинг OOP</translation>
        </message>
        <message>
            <source>IP Sizing</source>
            <translation>Сайзинг IP</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Флоп</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Тёрн</translation>
        </message>
        <message>
            <source>River</source>
            <translation>Ривер</translation>
        </message>
        <message>
            <source>Bet sizes (%)</source>
            <translation>Ставки (%)</translation>
        </message>
        <message>
            <source>33, 75, 125</source>
            <translation>33, 75, 125</translation>
        </message>
        <message>
            <source>Raise sizes (%)</source>
            <translation>Рейзы (%)</translation>
        </message>
        <message>
            <source>75, 125, 200</source>
            <translation>75, 125, 200</translation>
        </message>
        <message>
            <source>Add All-In</source>
            <translation>Добавить олл-ин</translation>
        </message>
        <message>
            <source>Don't donk</source>
            <translation>Без донка</translation>
        </message>
        <message>
            <source>Copy OOP settings</source>
            <translation>Скопировать настройки OOP</translation>
        </message>
        <message>
            <source>Add all-in if jam less than</source>
            <translation>Добавить олл-ин, если пуш меньше</translation>
        </message>
        <message>
            <source>e.g. 30</source>
            <translation>напр. 30</translation>
        </message>
        <message>
            <source>% pot</source>
            <translation>% банка</translation>
        </message>
        <message>
            <source>OOP Range</source>
            <translation>Диапазон OOP</translation>
        </message>
        <message>
            <source>IP Range</source>
            <translation>Диапазон IP</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>No ranges yet.</source>
            <translation>Диапазонов пока нет.</translation>
        </message>
        <message>
            <source>Save current range…</source>
            <translation>Сохранить текущий диапазон…</translation>
        </message>
        <message>
            <source>Import range…</source>
            <translation>Импортировать диапазон…</translation>
        </message>
        <message>
            <source>Add folder…</source>
            <translation>Добавить папку…</translation>
        </message>
        <message>
            <source>Delete selected…</source>
            <translation>Удалить выбранное…</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Вес</translation>
        </message>
        <message>
            <source>e.g., AA, KK, AKs, QQ+ or 50%</source>
            <translation>напр., AA, KK, AKs, QQ+ или 50%</translation>
        </message>
        <message>
            <source>Project Setup</source>
            <translation>Подготовка проекта</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Setup Required</source>
            <translation>Требуется настройка</translation>
        </message>
        <message>
            <source>Solve RAM: %1</source>
            <translation>ОЗУ для решения: %1</translation>
        </message>
        <message>
            <source>—</source>
            <translation>—</translation>
        </message>
        <message>
            <source>Available RAM: %1</source>
            <translation>Доступно ОЗУ: %1</translation>
        </message>
        <message>
            <source>Continue to Solve →</source>
            <translation>Перейти к решению →</translation>
        </message>
        <message>
            <source>Select card</source>
            <translation>Выбор карты</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Карта тёрна</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Карта ривера</translation>
        </message>
        <message>
            <source>Flop card</source>
            <translation>Карта флопа</translation>
        </message>
        <message>
            <source>Clear card</source>
            <translation>Убрать карту</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Game variant</source>
            <translation>Вариант игры</translation>
        </message>
        <message>
            <source>Switch to Holdem</source>
            <translation>Перейти на холдем</translation>
        </message>
        <message>
            <source>Switch to Short Deck</source>
            <translation>Перейти на шорт-дек</translation>
        </message>
        <message>
            <source>Utility model</source>
            <translation>Модель полезности</translation>
        </message>
        <message>
            <source>Switch to Cash</source>
            <translation>Перейти на кэш</translation>
        </message>
        <message>
            <source>Switch to ICM</source>
            <translation>Перейти на ICM</translation>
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
            <translation>3-бет %1 против 4-бета %2</translation>
        </message>
        <message>
            <source>%1 vs %2 3bet</source>
            <translation>%1 против 3-бета %2</translation>
        </message>
        <message>
            <source>100nl rake</source>
            <translation>Рейк NL100</translation>
        </message>
        <message>
            <source>200nl rake</source>
            <translation>Рейк NL200</translation>
        </message>
        <message>
            <source>3b</source>
            <translation>3б</translation>
        </message>
        <message>
            <source>3b cold call</source>
            <translation>Колд-колл 3б</translation>
        </message>
        <message>
            <source>3bet</source>
            <translation>3-бет</translation>
        </message>
        <message>
            <source>4b</source>
            <translation>4б</translation>
        </message>
        <message>
            <source>4bet</source>
            <translation>4-бет</translation>
        </message>
        <message>
            <source>500nl rake</source>
            <translation>Рейк NL500</translation>
        </message>
        <message>
            <source>50nl rake</source>
            <translation>Рейк NL50</translation>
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
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Add folder (IP)</source>
            <translation>Добавить папку (IP)</translation>
        </message>
        <message>
            <source>Add folder (OOP)</source>
            <translation>Добавить папку (OOP)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this saved profile?</source>
            <translation>Удалить этот сохранённый профиль?</translation>
        </message>
        <message>
            <source>Bomb pot</source>
            <translation>Бомб-пот</translation>
        </message>
        <message>
            <source>Call</source>
            <translation>Колл</translation>
        </message>
        <message>
            <source>Call 3b</source>
            <translation>Колл 3б</translation>
        </message>
        <message>
            <source>Call 4b</source>
            <translation>Колл 4б</translation>
        </message>
        <message>
            <source>Call raise</source>
            <translation>Колл рейза</translation>
        </message>
        <message>
            <source>Check back</source>
            <translation>Чек назад</translation>
        </message>
        <message>
            <source>Choose a saved profile:</source>
            <translation>Выберите сохранённый профиль:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Delete range</source>
            <translation>Удалить диапазон</translation>
        </message>
        <message>
            <source>Delete settings profile</source>
            <translation>Удалить профиль настроек</translation>
        </message>
        <message>
            <source>Extreme loose</source>
            <translation>Крайне лузовый</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Фолд</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Название папки:</translation>
        </message>
        <message>
            <source>Heads up</source>
            <translation>Хедз-ап</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импортировать</translation>
        </message>
        <message>
            <source>Import Range</source>
            <translation>Импорт диапазона</translation>
        </message>
        <message>
            <source>Import failed: %1</source>
            <translation>Ошибка импорта: %1</translation>
        </message>
        <message>
            <source>Import failed: file contained no recognizable hands.</source>
            <translation>Ошибка импорта: в файле нет распознаваемых рук.</translation>
        </message>
        <message>
            <source>Limp</source>
            <translation>Лимп</translation>
        </message>
        <message>
            <source>Limp-3b</source>
            <translation>Лимп-3б</translation>
        </message>
        <message>
            <source>Limp-call</source>
            <translation>Лимп-колл</translation>
        </message>
        <message>
            <source>Load Settings Profile</source>
            <translation>Загрузить профиль настроек</translation>
        </message>
        <message>
            <source>Loose aggressive</source>
            <translation>Лузово-агрессивный</translation>
        </message>
        <message>
            <source>Looser reg</source>
            <translation>Более лузовый регуляр</translation>
        </message>
        <message>
            <source>Maniac</source>
            <translation>Маньяк</translation>
        </message>
        <message>
            <source>Name this range:</source>
            <translation>Название диапазона:</translation>
        </message>
        <message>
            <source>Nit</source>
            <translation>Нит</translation>
        </message>
        <message>
            <source>No rake</source>
            <translation>Без рейка</translation>
        </message>
        <message>
            <source>No range content to import.</source>
            <translation>Нет диапазона для импорта.</translation>
        </message>
        <message>
            <source>No saved profiles yet.</source>
            <translation>Сохранённых профилей пока нет.</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Прочее</translation>
        </message>
        <message>
            <source>Overfolder</source>
            <translation>Оверфолдер</translation>
        </message>
        <message>
            <source>Passive</source>
            <translation>Пассивный</translation>
        </message>
        <message>
            <source>Passive loose</source>
            <translation>Пассивный луз</translation>
        </message>
        <message>
            <source>Passive neutral</source>
            <translation>Пассивный нейтральный</translation>
        </message>
        <message>
            <source>Passive tight</source>
            <translation>Пассивный тайт</translation>
        </message>
        <message>
            <source>Please enter a name.</source>
            <translation>Введите название.</translation>
        </message>
        <message>
            <source>Please select a profile.</source>
            <translation>Выберите профиль.</translation>
        </message>
        <message>
            <source>Profile name:</source>
            <translation>Название профиля:</translation>
        </message>
        <message>
            <source>RFI</source>
            <translation>RFI</translation>
        </message>
        <message>
            <source>Range text (*.txt)</source>
            <translation>Текст диапазона (*.txt)</translation>
        </message>
        <message>
            <source>Save IP range</source>
            <translation>Сохранить диапазон IP</translation>
        </message>
        <message>
            <source>Save OOP range</source>
            <translation>Сохранить диапазон OOP</translation>
        </message>
        <message>
            <source>Save Settings Profile</source>
            <translation>Сохранить профиль настроек</translation>
        </message>
        <message>
            <source>Standard LAG</source>
            <translation>Стандартный LAG</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>Tighter reg</source>
            <translation>Более тайтовый регуляр</translation>
        </message>
        <message>
            <source>Weaker regs</source>
            <translation>Слабые регуляры</translation>
        </message>
        <message>
            <source>e.g., 100bb rake-free (fast)</source>
            <translation>напр. 100bb без рейка (быстро)</translation>
        </message>
        <message>
            <source>e.g., BTN open (custom)</source>
            <translation>напр. открытие BTN (своё)</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB</source>
            <translation>напр. BTN против BB</translation>
        </message>
        <message>
            <source>e.g., BTN vs BB (default)</source>
            <translation>напр. BTN против BB (по умолчанию)</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>неизвестная ошибка</translation>
        </message>
        <message>
            <source>vs %1 RFI</source>
            <translation>против RFI %1</translation>
        </message>
        <message>
            <source>vs 3bet</source>
            <translation>против 3-бета</translation>
        </message>
        <message>
            <source>vs 4bet</source>
            <translation>против 4-бета</translation>
        </message>
        <message>
            <source>vs RFI</source>
            <translation>против RFI</translation>
        </message>
        <message>
            <source>Sizes in % of the pot, separated by commas; "," alone means none</source>
            <translation>Размеры в % от банка через запятую; одна «,» означает «нет»</translation>
        </message>
        <message>
            <source>33 or ,</source>
            <translation>33 или ,</translation>
        </message>
        <message>
            <source>75 or ,</source>
            <translation>75 или ,</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this folder?</source>
            <translation>Удалить эту папку?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete this range?</source>
            <translation>Удалить этот диапазон?</translation>
        </message>
        <message>
            <source>Not read, left out: %1</source>
            <translation>Не прочитано, пропущено: %1</translation>
        </message>
        <message>
            <source>Not in short deck, left out: %1</source>
            <translation>Нет в шорт-деке, пропущено: %1</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>и ещё %1</translation>
        </message>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>Будет также удалён %n элемент. Это действие нельзя отменить.</numerusform>
                <numerusform>Будут также удалены %n элемента. Это действие нельзя отменить.</numerusform>
                <numerusform>Будет также удалено %n элементов. Это действие нельзя отменить.</numerusform>
            </translation>
        </message>
        <message>
            <source>The profile was not saved: the settings folder or file cannot be written.</source>
            <translation>Профиль не сохранён: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings folder or file cannot be written.</source>
            <translation>Диапазон не сохранён: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings folder or file cannot be written.</source>
            <translation>Папка не сохранена: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings folder or file cannot be written.</source>
            <translation>Ничего не удалено: папку или файл настроек нельзя записать.</translation>
        </message>
        <message>
            <source>Another Varnholt window is busy with the settings. Please try again.</source>
            <translation>Другое окно Varnholt сейчас занято настройками. Повторите попытку.</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Удалить папку</translation>
        </message>
        <message>
            <source>The board blocks every hand of this range</source>
            <translation>Борд блокирует все руки этого диапазона</translation>
        </message>
        <message>
            <source>The profile was not saved: the settings file cannot be read.</source>
            <translation>Профиль не сохранён: файл настроек нельзя прочитать.</translation>
        </message>
        <message>
            <source>The range was not saved: the settings file cannot be read.</source>
            <translation>Диапазон не сохранён: файл настроек нельзя прочитать.</translation>
        </message>
        <message>
            <source>The folder was not saved: the settings file cannot be read.</source>
            <translation>Папка не сохранена: файл настроек нельзя прочитать.</translation>
        </message>
        <message>
            <source>Nothing was deleted: the settings file cannot be read.</source>
            <translation>Ничего не удалено: файл настроек нельзя прочитать.</translation>
        </message>
    </context>
    <context>
        <name>ResultsPage</name>
        <message>
            <source>Game Tree</source>
            <translation>Дерево игры</translation>
        </message>
        <message>
            <source>Deal %1</source>
            <translation>Раздача: %1</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Тёрн</translation>
        </message>
        <message>
            <source>River</source>
            <translation>Ривер</translation>
        </message>
        <message>
            <source>Available actions</source>
            <translation>Доступные действия</translation>
        </message>
        <message>
            <source>Strategy View</source>
            <translation>Обзор стратегии</translation>
        </message>
        <message>
            <source>%1 to act</source>
            <translation>Ходит %1</translation>
        </message>
        <message>
            <source>Distributions</source>
            <translation>Распределения</translation>
        </message>
        <message>
            <source>Range view</source>
            <translation>Просмотр диапазона</translation>
        </message>
        <message>
            <source>Play vs solution</source>
            <translation>Игра против решения</translation>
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
            <translation>Эксплуатируемость</translation>
        </message>
        <message>
            <source>Action Frequencies</source>
            <translation>Частоты действий</translation>
        </message>
        <message>
            <source>Pot</source>
            <translation>Банк</translation>
        </message>
        <message>
            <source>Stack (%1)</source>
            <translation>Стек (%1)</translation>
        </message>
        <message>
            <source>To call</source>
            <translation>Для колла</translation>
        </message>
        <message>
            <source>Rake taken</source>
            <translation>Взятый рейк</translation>
        </message>
        <message>
            <source>SPR</source>
            <translation>SPR</translation>
        </message>
        <message>
            <source>Pot odds</source>
            <translation>Шансы банка</translation>
        </message>
        <message>
            <source>Strategy by Hand</source>
            <translation>Стратегия по рукам</translation>
        </message>
        <message>
            <source>Standard mode</source>
            <translation>Обычный режим</translation>
        </message>
        <message>
            <source>Node-lock mode</source>
            <translation>Режим фиксации узла</translation>
        </message>
        <message>
            <source>Buckets</source>
            <translation>Категории</translation>
        </message>
        <message>
            <source>%1 shown</source>
            <translation>Показано: %1</translation>
        </message>
        <message>
            <source>Hand Details</source>
            <translation>Подробности рук</translation>
        </message>
        <message>
            <source>Search (JJ, 56s, JcJd, ...)</source>
            <translation>Поиск (JJ, 56s, JcJd, ...)</translation>
        </message>
        <message>
            <source>Loading hand combos…</source>
            <translation>Загрузка комбинаций…</translation>
        </message>
        <message>
            <source>No hand combos to display for this node.</source>
            <translation>Для этого узла нет комбинаций.</translation>
        </message>
        <message>
            <source>Filter: %1</source>
            <translation>Фильтр: %1</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>No combos match the current filters.</source>
            <translation>Нет комбинаций, подходящих под фильтры.</translation>
        </message>
        <message>
            <source>EV:</source>
            <translation>EV:</translation>
        </message>
        <message>
            <source>Random</source>
            <translation>Случайная</translation>
        </message>
        <message>
            <source>Node-Locking</source>
            <translation>Фиксация узлов</translation>
        </message>
        <message>
            <source>Node-locking is only available on decision nodes.</source>
            <translation>Фиксация доступна только в узлах решений.</translation>
        </message>
        <message>
            <source>Mixed</source>
            <translation>Смешанная</translation>
        </message>
        <message>
            <source>frequency</source>
            <translation>частота</translation>
        </message>
        <message>
            <source>freq</source>
            <translation>част.</translation>
        </message>
        <message>
            <source>Reset locks</source>
            <translation>Сбросить фиксации</translation>
        </message>
        <message>
            <source>Re-solve</source>
            <translation>Пересчитать</translation>
        </message>
        <message>
            <source>Tip: enter frequencies above, then click a hand cell in the matrix to apply the mixed strategy.</source>
            <translation>Совет: введите частоты выше, затем щёлкните руку в матрице, чтобы применить смешанную стратегию.</translation>
        </message>
        <message>
            <source>Tip: select an action above, then click a hand cell in the matrix to lock it.</source>
            <translation>Совет: выберите действие выше, затем щёлкните руку в матрице, чтобы зафиксировать её.</translation>
        </message>
        <message>
            <source>Equity by hand</source>
            <translation>Эквити по рукам</translation>
        </message>
        <message>
            <source>EV by hand</source>
            <translation>EV по рукам</translation>
        </message>
        <message>
            <source>Equity</source>
            <translation>Эквити</translation>
        </message>
        <message>
            <source>EV</source>
            <translation>EV</translation>
        </message>
        <message>
            <source>Computing distributions…</source>
            <translation>Вычисление распределений…</translation>
        </message>
        <message>
            <source>Distributions unavailable.</source>
            <translation>Распределения недоступны.</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Вычисление…</translation>
        </message>
        <message>
            <source>No data</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Верно</translation>
        </message>
        <message>
            <source>Wrong — best: %1 (EV -%2)</source>
            <translation>Неверно — лучшее: %1 (EV -%2)</translation>
        </message>
        <message>
            <source>Play vs. Solution</source>
            <translation>Игра против решения</translation>
        </message>
        <message>
            <source>Role: %1</source>
            <translation>Роль: %1</translation>
        </message>
        <message>
            <source>Choose a role to start</source>
            <translation>Выберите роль, чтобы начать</translation>
        </message>
        <message>
            <source>Play as OOP</source>
            <translation>Играть за OOP</translation>
        </message>
        <message>
            <source>Play as both</source>
            <translation>Играть за обоих</translation>
        </message>
        <message>
            <source>Play as IP</source>
            <translation>Играть за IP</translation>
        </message>
        <message>
            <source>Another hand</source>
            <translation>Следующая раздача</translation>
        </message>
        <message>
            <source>Stop drill</source>
            <translation>Остановить тренировку</translation>
        </message>
        <message>
            <source>Drill spot</source>
            <translation>Тренировать спот</translation>
        </message>
        <message>
            <source>Click Turn/River to change</source>
            <translation>Нажмите на тёрн/ривер, чтобы сменить</translation>
        </message>
        <message>
            <source>Hand Log</source>
            <translation>Журнал раздач</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Статистика</translation>
        </message>
        <message>
            <source>Flop</source>
            <translation>Флоп</translation>
        </message>
        <message>
            <source>Hands</source>
            <translation>Руки</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Итог</translation>
        </message>
        <message>
            <source>Winner: %1</source>
            <translation>Победитель: %1</translation>
        </message>
        <message>
            <source>Won: %1   Rake: %2</source>
            <translation>Выигрыш: %1   Рейк: %2</translation>
        </message>
        <message>
            <source>EV lost: %1</source>
            <translation>Потеря EV: %1</translation>
        </message>
        <message>
            <source>Incorrect: %1</source>
            <translation>Ошибка: %1</translation>
        </message>
        <message>
            <source>Correct: %1</source>
            <translation>Верно: %1</translation>
        </message>
        <message>
            <source>Turn card</source>
            <translation>Карта тёрна</translation>
        </message>
        <message>
            <source>River card</source>
            <translation>Карта ривера</translation>
        </message>
        <message>
            <source>Best for OOP</source>
            <translation>Лучшая для OOP</translation>
        </message>
        <message>
            <source>Best for IP</source>
            <translation>Лучшая для IP</translation>
        </message>
        <message>
            <source>Play vs. Solution EV (cumulative)</source>
            <translation>EV против решения (нарастающим итогом)</translation>
        </message>
        <message>
            <source>Optimal</source>
            <translation>Оптимально</translation>
        </message>
        <message>
            <source>Actual</source>
            <translation>Фактически</translation>
        </message>
        <message>
            <source>Hand %1</source>
            <translation>Раздача %1</translation>
        </message>
        <message>
            <source>Optimal: %1</source>
            <translation>Оптимально: %1</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Фактически: %1</translation>
        </message>
        <message>
            <source>Hand EV: %1 (opt) / %2 (act)</source>
            <translation>EV раздачи: %1 (опт.) / %2 (факт.)</translation>
        </message>
        <message>
            <source>Perfect</source>
            <translation>Идеально</translation>
        </message>
        <message>
            <source>Tie</source>
            <translation>Ничья</translation>
        </message>
        <message>
            <source>OOP: %1    IP: %2</source>
            <translation>OOP: %1    IP: %2</translation>
        </message>
        <message>
            <source>OOP equity: %1</source>
            <translation>Эквити OOP: %1</translation>
        </message>
        <message>
            <source>IP equity: %1</source>
            <translation>Эквити IP: %1</translation>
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
            <translation>Банк: %1</translation>
        </message>
        <message>
            <source>Stack: %1</source>
            <translation>Стек: %1</translation>
        </message>
        <message>
            <source>Rake: %1</source>
            <translation>Рейк: %1</translation>
        </message>
        <message>
            <source>OOP action: %1</source>
            <translation>Действие OOP: %1</translation>
        </message>
        <message>
            <source>%1 wins %2</source>
            <translation>%1 выигрывает %2</translation>
        </message>
        <message>
            <source>Split pot</source>
            <translation>Банк поделён</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to study every node</source>
            <translation>Не сохранено в этом проекте — решите заново, чтобы изучать каждый узел</translation>
        </message>
        <message>
            <source>Opened from %1 · nodes stored: %2</source>
            <translation>Открыто из %1 · сохранено узлов: %2</translation>
        </message>
        <message>
            <source>Not stored in this project — re-solve to practise</source>
            <translation>Не сохранено в этом проекте — решите заново, чтобы тренироваться</translation>
        </message>
        <message>
            <source>payout units</source>
            <translation>ед. выплат</translation>
        </message>
        <message>
            <source>EV by hand, in payout units</source>
            <translation>EV по рукам, в единицах выплат</translation>
        </message>
        <message>
            <source>OOP EV: %1 payout units</source>
            <translation>EV OOP: %1 ед. выплат</translation>
        </message>
        <message>
            <source>IP EV: %1 payout units</source>
            <translation>EV IP: %1 ед. выплат</translation>
        </message>
        <message>
            <source>No hand of the opponent's range goes with this card. Choose another card.</source>
            <translation>Ни одна рука из диапазона соперника не сочетается с этой картой. Выберите другую карту.</translation>
        </message>
        <message>
            <source>Choose Turn Card</source>
            <translation>Выберите карту тёрна</translation>
        </message>
        <message>
            <source>Choose River Card</source>
            <translation>Выберите карту ривера</translation>
        </message>
        <message>
            <source>Distributions are drawn from the solve itself, which a project file does not keep: re-solve to draw them.</source>
            <translation>Распределения строятся по самому решению, которое файл проекта не хранит: решите заново, чтобы их построить.</translation>
        </message>
        <message>
            <source>Best cards need a re-solve: a project file does not keep the EVs they are ranked by.</source>
            <translation>Для лучших карт нужно решить заново: файл проекта не хранит EV, по которым они выбираются.</translation>
        </message>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n раздача</numerusform>
                <numerusform>%n раздачи</numerusform>
                <numerusform>%n раздач</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n вариант</numerusform>
                <numerusform>%n варианта</numerusform>
                <numerusform>%n вариантов</numerusform>
            </translation>
        </message>
        <message>
            <source>Random turn card</source>
            <translation>Случайная карта тёрна</translation>
        </message>
        <message>
            <source>Random river card</source>
            <translation>Случайная карта ривера</translation>
        </message>
        <message>
            <source>Click Turn to change</source>
            <translation>Нажмите на тёрн, чтобы сменить его</translation>
        </message>
        <message>
            <source>Click River to change</source>
            <translation>Нажмите на ривер, чтобы сменить его</translation>
        </message>
    </context>
    <context>
        <name>FileChooserDialog</name>
        <message>
            <source>All Files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Replace file?</source>
            <translation>Заменить файл?</translation>
        </message>
        <message>
            <source>The folder of "%1" does not exist.</source>
            <translation>Папка для «%1» не существует.</translation>
        </message>
        <message>
            <source>"%1" does not exist.</source>
            <translation>«%1» не существует.</translation>
        </message>
        <message>
            <source>"%1" is a folder.</source>
            <translation>«%1» — это папка.</translation>
        </message>
        <message>
            <source>Up one folder</source>
            <translation>На уровень вверх</translation>
        </message>
        <message>
            <source>Home folder</source>
            <translation>Домашняя папка</translation>
        </message>
        <message>
            <source>No matching files in this folder</source>
            <translation>В этой папке нет подходящих файлов</translation>
        </message>
        <message>
            <source>File name, or a path</source>
            <translation>Имя файла или путь</translation>
        </message>
        <message>
            <source>File name, or a path to open</source>
            <translation>Имя файла или путь для открытия</translation>
        </message>
        <message>
            <source>"%1" already exists. Replace it?</source>
            <translation>«%1» уже существует. Заменить?</translation>
        </message>
    </context>
    <context>
        <name>AppShell</name>
        <message>
            <source>OOP flop bet sizes</source>
            <translation>Размеры ставок OOP на флопе</translation>
        </message>
        <message>
            <source>OOP flop raise sizes</source>
            <translation>Размеры рейзов OOP на флопе</translation>
        </message>
        <message>
            <source>OOP turn bet sizes</source>
            <translation>Размеры ставок OOP на тёрне</translation>
        </message>
        <message>
            <source>OOP turn raise sizes</source>
            <translation>Размеры рейзов OOP на тёрне</translation>
        </message>
        <message>
            <source>OOP river bet sizes</source>
            <translation>Размеры ставок OOP на ривере</translation>
        </message>
        <message>
            <source>OOP river raise sizes</source>
            <translation>Размеры рейзов OOP на ривере</translation>
        </message>
        <message>
            <source>IP flop bet sizes</source>
            <translation>Размеры ставок IP на флопе</translation>
        </message>
        <message>
            <source>IP flop raise sizes</source>
            <translation>Размеры рейзов IP на флопе</translation>
        </message>
        <message>
            <source>IP turn bet sizes</source>
            <translation>Размеры ставок IP на тёрне</translation>
        </message>
        <message>
            <source>IP turn raise sizes</source>
            <translation>Размеры рейзов IP на тёрне</translation>
        </message>
        <message>
            <source>IP river bet sizes</source>
            <translation>Размеры ставок IP на ривере</translation>
        </message>
        <message>
            <source>IP river raise sizes</source>
            <translation>Размеры рейзов IP на ривере</translation>
        </message>
        <message>
            <source>Board needs 3, 4 or 5 cards, each a rank and a suit</source>
            <translation>На борде должно быть 3, 4 или 5 карт, у каждой — ранг и масть</translation>
        </message>
        <message>
            <source>Board has the same card twice</source>
            <translation>На борде одна и та же карта дважды</translation>
        </message>
        <message>
            <source>%1 are empty — type sizes, or "," for none</source>
            <translation>%1 пусты — введите размеры или «,», если их нет</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>OOP range has no hand</source>
            <translation>В диапазоне OOP нет ни одной руки</translation>
        </message>
        <message>
            <source>IP range has no hand</source>
            <translation>В диапазоне IP нет ни одной руки</translation>
        </message>
        <message>
            <source>Starting pot must be above 0</source>
            <translation>Начальный банк должен быть больше 0</translation>
        </message>
        <message>
            <source>Effective stack must be above 0</source>
            <translation>Эффективный стек должен быть больше 0</translation>
        </message>
        <message>
            <source>OOP stack must be at least one whole chip</source>
            <translation>Стек OOP должен быть не меньше одной целой фишки</translation>
        </message>
        <message>
            <source>IP stack must be at least one whole chip</source>
            <translation>Стек IP должен быть не меньше одной целой фишки</translation>
        </message>
        <message>
            <source>ICM payouts: list whole-chip payouts, no more places than players</source>
            <translation>Выплаты ICM: укажите выплаты целыми фишками, мест не больше, чем игроков</translation>
        </message>
        <message>
            <source>Other stacks: whole chips, separated by commas</source>
            <translation>Другие стеки: целые фишки через запятую</translation>
        </message>
        <message>
            <source>Not enough free memory for this spot</source>
            <translation>Недостаточно свободной памяти для этого спота</translation>
        </message>
        <message>
            <source>Estimating the memory this spot needs…</source>
            <translation>Оценка памяти, нужной для этого спота…</translation>
        </message>
        <message>
            <source>Start a project first</source>
            <translation>Сначала начните проект</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 сохранён</translation>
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
            <translation>Некоторые значения не загружены</translation>
        </message>
        <message>
            <source>These values of the project are outside what their fields accept; each field keeps its default.</source>
            <translation>Эти значения проекта выходят за пределы допустимого для их полей; каждое поле сохраняет значение по умолчанию.</translation>
        </message>
        <message>
            <source>The memory this spot needs cannot be estimated: %1</source>
            <translation>Не удаётся оценить память, нужную для этого спота: %1</translation>
        </message>
        <message>
            <source>A solve is running. Stop it and close?</source>
            <translation>Идёт расчёт. Остановить его и закрыть?</translation>
        </message>
        <message>
            <source>Stop and close</source>
            <translation>Остановить и закрыть</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Board card %1 is not in the short deck (6 to A)</source>
            <translation>Карты %1 с борда нет в колоде шорт-дек (от 6 до туза)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1: допустимо целое число от %2 до %3</translation>
        </message>
        <message>
            <source>%1 must be from %2 to %3</source>
            <translation>%1: допустимо значение от %2 до %3</translation>
        </message>
        <message>
            <source>%1 together cannot exceed %2</source>
            <translation>%1 в сумме не могут превышать %2</translation>
        </message>
        <message>
            <source>These values of the profile are outside what their fields accept and were not loaded.</source>
            <translation>Эти значения профиля выходят за пределы допустимого для их полей и не были загружены.</translation>
        </message>
        <message>
            <source>Pot size must be above 0</source>
            <translation>Размер банка должен быть больше 0</translation>
        </message>
        <message>
            <source>OOP range: %1</source>
            <translation>Диапазон OOP: %1</translation>
        </message>
        <message>
            <source>IP range: %1</source>
            <translation>Диапазон IP: %1</translation>
        </message>
        <message>
            <source>OOP range: the board blocks every hand</source>
            <translation>Диапазон OOP: борд блокирует все руки</translation>
        </message>
        <message>
            <source>IP range: the board blocks every hand</source>
            <translation>Диапазон IP: борд блокирует все руки</translation>
        </message>
    </context>
    <context>
        <name>UnsavedWorkDialog</name>
        <message>
            <source>Save the current project?</source>
            <translation>Сохранить текущий проект?</translation>
        </message>
        <message>
            <source>The current project has results or set-up changes that are not saved. Save them before going on?</source>
            <translation>В текущем проекте есть несохранённые результаты или изменения настройки. Сохранить их, прежде чем продолжить?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Сохранить…</translation>
        </message>
    </context>
    <context>
        <name>NumberField</name>
        <message>
            <source>Out of range: %1 to %2. Kept %3.</source>
            <translation>Вне диапазона: от %1 до %2. Оставлено %3.</translation>
        </message>
        <message>
            <source>No sign allowed. Kept %1.</source>
            <translation>Знак не допускается. Оставлено %1.</translation>
        </message>
        <message>
            <source>Whole numbers only. Kept %1.</source>
            <translation>Только целые числа. Оставлено %1.</translation>
        </message>
        <message>
            <source>Too many decimals: at most %1. Kept %2.</source>
            <translation>Слишком много знаков после запятой: не больше %1. Оставлено %2.</translation>
        </message>
        <message>
            <source>Not a number. Kept %1.</source>
            <translation>Это не число. Оставлено %1.</translation>
        </message>
    </context>
    <context>
        <name>MessageBox</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>BoardDisplay</name>
        <message>
            <source>Flop</source>
            <translation>Флоп</translation>
        </message>
        <message>
            <source>Turn</source>
            <translation>Тёрн</translation>
        </message>
        <message>
            <source>River</source>
            <translation>Ривер</translation>
        </message>
        <message>
            <source>Preflop</source>
            <translation>Префлоп</translation>
        </message>
    </context>
</TS>
