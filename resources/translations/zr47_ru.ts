<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="1001">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Файл</translation>
    </message>
    <message id="1002">
        <source>&amp;New</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Новый</translation>
    </message>
    <message id="1003">
        <source>&amp;Open</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Открыть</translation>
    </message>
    <message id="1004">
        <source>&amp;Save</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message id="1005">
        <source>Save &amp;As</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message id="1006">
        <source>&amp;Print</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Печать</translation>
    </message>
    <message id="1007">
        <source>Print Pre&amp;view</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Пре&amp;дпросмотр печати</translation>
    </message>
    <message id="1008">
        <source>E&amp;xit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>В&amp;ыход</translation>
    </message>
    <message id="1012">
        <source>&amp;Channel Information</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Информация о каналах</translation>
    </message>
    <message id="1013">
        <source>&amp;Optional Features</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Дополнительные функции</translation>
    </message>
    <message id="1014">
        <source>&amp;Key Assignment</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Назначение клавиш</translation>
    </message>
    <message id="1020">
        <source>&amp;Program</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Программа</translation>
    </message>
    <message id="1021">
        <source>&amp;Read from Radio</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Считать из радиостанции</translation>
    </message>
    <message id="1022">
        <source>&amp;Write to Radio</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Записать в радиостанцию</translation>
    </message>
    <message id="1023">
        <source>&amp;Test Mode</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Тестовый режим</translation>
    </message>
    <message id="1027">
        <source>&amp;Setup</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Настройка</translation>
    </message>
    <message id="1028">
        <source>&amp;Communication Port</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Порт связи</translation>
    </message>
    <message id="1029">
        <source>&amp;Language Setup</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Язык</translation>
    </message>
    <message id="1040">
        <source>&amp;Clone</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Клонирование</translation>
    </message>
    <message id="1041">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Справка</translation>
    </message>
    <message id="1043">
        <source>&amp;About...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;О программе...</translation>
    </message>
    <message id="1100">
        <source>Channel Information</source>
        <extracomment>Window title.</extracomment>
        <translation>Информация о каналах</translation>
    </message>
    <message id="1102">
        <source>Key Assignment</source>
        <extracomment>Window title.</extracomment>
        <translation>Назначение клавиш</translation>
    </message>
    <message id="1112">
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message id="1113">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="1114">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="1115">
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message id="1116">
        <source>Read</source>
        <translation>Считать</translation>
    </message>
    <message id="1117">
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message id="1118">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="1120">
        <source>CH.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Кан.</translation>
    </message>
    <message id="1121">
        <source>Rx Freq</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Частота RX</translation>
    </message>
    <message id="1122">
        <source>Tx Freq</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Частота TX</translation>
    </message>
    <message id="1123">
        <source>Dec.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Dec.</translation>
    </message>
    <message id="1124">
        <source>Enc.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Enc.</translation>
    </message>
    <message id="1127">
        <source>TX Power</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Мощность TX</translation>
    </message>
    <message id="1128">
        <source>W/N</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Ш/У</translation>
    </message>
    <message id="1129">
        <source>BCL</source>
        <extracomment>Column heading of a table: keep it short. BCL stays as written.</extracomment>
        <translation>BCL</translation>
    </message>
    <message id="1131">
        <source>Beat Shift</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Beat Shift</translation>
    </message>
    <message id="1132">
        <source>Scan Add</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Сканир.</translation>
    </message>
    <message id="1135">
        <source>&amp;Close</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message id="1137">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="1145">
        <source>Wide</source>
        <translation>Широкая</translation>
    </message>
    <message id="1146">
        <source>Narrow</source>
        <translation>Узкая</translation>
    </message>
    <message id="1147">
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message id="1148">
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message id="1149">
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message id="1150">
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message id="1151">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="1152">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="1156">
        <source>&amp;OK</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message id="1157">
        <source>&amp;Cancel</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>О&amp;тмена</translation>
    </message>
    <message id="1161">
        <source>SQ Level</source>
        <translation>Уровень шумоподавителя</translation>
    </message>
    <message id="1163">
        <source>Voice Announce</source>
        <translation>Голосовые подсказки</translation>
    </message>
    <message id="1164">
        <source>Battery Save</source>
        <translation>Экономия батареи</translation>
    </message>
    <message id="1165">
        <source>Beep</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message id="1171">
        <source>VOX</source>
        <extracomment>Window title. VOX stays as written.</extracomment>
        <translation>VOX</translation>
    </message>
    <message id="1173">
        <source>VOX Gain Level</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>Чувствительность VOX</translation>
    </message>
    <message id="1174">
        <source>VOX Delay Time[s]</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>Задержка VOX [с]</translation>
    </message>
    <message id="1177">
        <source>VOX inhibit on Receive</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>Блокировка VOX при приёме</translation>
    </message>
    <message id="1178">
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message id="1181">
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message id="1182">
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message id="1183">
        <source>English</source>
        <extracomment>The name of this language in itself, as the Language menu and --help list it: Deutsch, Español, Русский.</extracomment>
        <translation>Русский</translation>
    </message>
    <message id="1195">
        <source>Scan</source>
        <translation>Сканирование</translation>
    </message>
    <message id="1244">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="1245">
        <source>Test Frequency</source>
        <translation>Тестовая частота</translation>
    </message>
    <message id="1246">
        <source>Read data from radio</source>
        <translation>Считать данные из радиостанции</translation>
    </message>
    <message id="1247">
        <source>Write data to radio</source>
        <translation>Записать данные в радиостанцию</translation>
    </message>
    <message id="1248">
        <source>Communication Port</source>
        <extracomment>Window title.</extracomment>
        <translation>Порт связи</translation>
    </message>
    <message id="1249">
        <source>COM</source>
        <extracomment>COM stays as written.</extracomment>
        <translation>COM</translation>
    </message>
    <message id="1262">
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message id="1263">
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message id="1268">
        <source>RF High Power</source>
        <translation>ВЧ большая мощность</translation>
    </message>
    <message id="1269">
        <source>RF Low Power</source>
        <translation>ВЧ малая мощность</translation>
    </message>
    <message id="1271">
        <source>Max Deviation</source>
        <translation>Макс. девиация</translation>
    </message>
    <message id="1319">
        <source>Incorrect File Type.</source>
        <translation>Неверный тип файла.</translation>
    </message>
    <message id="1320">
        <source>File has been modified, save it now?</source>
        <translation>Файл изменён. Сохранить его сейчас?</translation>
    </message>
    <message id="1321">
        <source>Frequency is out of range.</source>
        <translation>Частота вне допустимого диапазона.</translation>
    </message>
    <message id="1322">
        <source>All data will be cleared.</source>
        <translation>Все данные будут удалены.</translation>
    </message>
    <message id="1325">
        <source>PassWord:</source>
        <translation>Пароль:</translation>
    </message>
    <message id="1328">
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message id="1329">
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message id="1330">
        <source>Completion percentage</source>
        <translation>Процент выполнения</translation>
    </message>
    <message id="1331">
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Проверьте соединение. Повторить или отменить?</translation>
    </message>
    <message id="1332">
        <source>Reading completed!</source>
        <translation>Чтение завершено!</translation>
    </message>
    <message id="1333">
        <source>Writing completed!</source>
        <translation>Запись завершена!</translation>
    </message>
    <message id="1335">
        <source>Software</source>
        <translation>Программа</translation>
    </message>
    <message id="1336">
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message id="1337">
        <source>Released</source>
        <translation>Выпущена</translation>
    </message>
    <message id="1338">
        <source>Copyright</source>
        <translation>Авторское право</translation>
    </message>
    <message id="1339">
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message id="1346">
        <source>Batch ChannelEdit</source>
        <translation>Пакетная правка каналов</translation>
    </message>
    <message id="1347">
        <source>&amp;Apply</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>При&amp;менить</translation>
    </message>
    <message id="1348">
        <source>&amp;Close</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message id="1349">
        <source>Name</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Имя</translation>
    </message>
    <message id="1351">
        <source>Area</source>
        <translation>Диапазон</translation>
    </message>
    <message id="1352">
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message id="1353">
        <source>From</source>
        <translation>От</translation>
    </message>
    <message id="1354">
        <source>To</source>
        <translation>До</translation>
    </message>
    <message id="1355">
        <source>Freq</source>
        <translation>Частота</translation>
    </message>
    <message id="1356">
        <source>Incept</source>
        <extracomment>The start of a range.</extracomment>
        <translation>Начало</translation>
    </message>
    <message id="1357">
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message id="1358">
        <source>ASC</source>
        <translation>По возрастанию</translation>
    </message>
    <message id="1359">
        <source>DESC</source>
        <translation>По убыванию</translation>
    </message>
    <message id="1360">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="1361">
        <source>Offset Freq</source>
        <translation>Сдвиг частоты</translation>
    </message>
    <message id="1362">
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message id="1363">
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message id="1364">
        <source>DECODE</source>
        <translation>Тон приёма</translation>
    </message>
    <message id="1365">
        <source>ENCODE</source>
        <translation>Тон передачи</translation>
    </message>
    <message id="1366">
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message id="1367">
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message id="1368">
        <source>Model Information</source>
        <extracomment>Window title.</extracomment>
        <translation>Информация о модели</translation>
    </message>
    <message id="1369">
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message id="1370">
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message id="1371">
        <source>Optional Features</source>
        <extracomment>Window title.</extracomment>
        <translation>Дополнительные функции</translation>
    </message>
    <message id="1382">
        <source>VOX</source>
        <extracomment>Column heading of a table: keep it short. VOX stays as written.</extracomment>
        <translation>VOX</translation>
    </message>
    <message id="1383">
        <source>OPTION</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>OPTION</translation>
    </message>
    <message id="1384">
        <source>Compand</source>
        <translation>Компандер</translation>
    </message>
    <message id="1385">
        <source>Scramble</source>
        <translation>Скремблер</translation>
    </message>
    <message id="1386">
        <source>TOT</source>
        <extracomment>TOT stays as written.</extracomment>
        <translation>TOT</translation>
    </message>
    <message id="1387">
        <source>s</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>с</translation>
    </message>
    <message id="1388">
        <source>m</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>мин</translation>
    </message>
    <message id="1390">
        <source>APO[H]</source>
        <extracomment>APO stays as written.</extracomment>
        <translation>APO[ч]</translation>
    </message>
    <message id="1391">
        <source>Channel Dis.</source>
        <translation>Показ канала</translation>
    </message>
    <message id="1392">
        <source>Time Operation</source>
        <translation>По времени</translation>
    </message>
    <message id="1393">
        <source>Carrier Operation</source>
        <translation>По несущей</translation>
    </message>
    <message id="1394">
        <source>H</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>ч</translation>
    </message>
    <message id="1398">
        <source>Alias</source>
        <translation>Псевдоним</translation>
    </message>
    <message id="1399">
        <source>Mid</source>
        <translation>Средняя</translation>
    </message>
    <message id="1400">
        <source>CH Up</source>
        <translation>Вверх</translation>
    </message>
    <message id="1401">
        <source>CH Down</source>
        <translation>Вниз</translation>
    </message>
    <message id="1402">
        <source>CH Del</source>
        <translation>Удалить</translation>
    </message>
    <message id="1403">
        <source>Test Mode</source>
        <extracomment>Window title.</extracomment>
        <translation>Тестовый режим</translation>
    </message>
    <message id="1404">
        <source>Tuning Items</source>
        <translation>Точки настройки</translation>
    </message>
    <message id="1405">
        <source>RF Mid Power</source>
        <translation>ВЧ средняя мощность</translation>
    </message>
    <message id="1406">
        <source>Deviation</source>
        <translation>Девиация</translation>
    </message>
    <message id="1407">
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message id="1408">
        <source>&amp;Run</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Выполнить</translation>
    </message>
    <message id="1450">
        <source>FM Radio</source>
        <translation>FM-радио</translation>
    </message>
    <message id="1456">
        <source>FlashLight</source>
        <translation>Фонарик</translation>
    </message>
    <message id="1468">
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message id="1469">
        <source>TX-CTCSS</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>TX-CTCSS</translation>
    </message>
    <message id="1470">
        <source>RX-CTCSS</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>RX-CTCSS</translation>
    </message>
    <message id="1480">
        <source>Batt Voltage</source>
        <translation>Напряжение батареи</translation>
    </message>
    <message id="1487">
        <source>Channel-No.</source>
        <translation>Номер канала</translation>
    </message>
    <message id="1499">
        <source>Work Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message id="1500">
        <source>PowOn Dis.</source>
        <translation>Показ при включении</translation>
    </message>
    <message id="1543">
        <source>Change A/B Freq</source>
        <translation>Смена частоты A/B</translation>
    </message>
    <message id="1544">
        <source>PowOn Password</source>
        <translation>Пароль при включении</translation>
    </message>
    <message id="1545">
        <source>Dis. Information</source>
        <translation>Информация на дисплее</translation>
    </message>
    <message id="1604">
        <source>Nonstandard CTS/DCS</source>
        <extracomment>DCS, CTS stay as written.</extracomment>
        <translation>Нестандартные CTS/DCS</translation>
    </message>
    <message id="1605">
        <source>Nonstandard CTS/DCS is invalid,Please set Nonstandard CTS/DCS</source>
        <extracomment>DCS, CTS stay as written.</extracomment>
        <translation>Нестандартные CTS/DCS недействительны. Задайте нестандартные CTS/DCS.</translation>
    </message>
    <message id="1606">
        <source>Do you wish to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message id="1607">
        <source>Cannot Open Communication Port.</source>
        <translation>Не удаётся открыть порт связи.</translation>
    </message>
    <message id="1608">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="5001">
        <source>No serial device for COM%1.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. COM stays as written.</extracomment>
        <translation>Нет последовательного устройства для COM%1.</translation>
    </message>
    <message id="5002">
        <source>The radio on %1 does not answer.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Радиостанция на %1 не отвечает.</translation>
    </message>
    <message id="5003">
        <source>Export P&amp;DF...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Экспорт в P&amp;DF...</translation>
    </message>
    <message id="5004">
        <source>The PDF file could not be written.</source>
        <translation>Не удалось записать файл PDF.</translation>
    </message>
    <message id="5100">
        <source>Scan Add Delete</source>
        <translation>Добавить/убрать из сканирования</translation>
    </message>
    <message id="5101">
        <source>%1: unknown key</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: неизвестный ключ</translation>
    </message>
    <message id="5102">
        <source>%1: "%2" is not an entry of its list</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» не является пунктом списка</translation>
    </message>
    <message id="5103">
        <source>%1: the value must be on or off</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: значение должно быть on или off</translation>
    </message>
    <message id="5104">
        <source>%1: "%2" cannot be typed into this box</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» нельзя ввести в это поле</translation>
    </message>
    <message id="5105">
        <source>%1: "%2" is not a valid value</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» — недопустимое значение</translation>
    </message>
    <message id="5106">
        <source>User CTCSS frequencies</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>Свои частоты CTCSS</translation>
    </message>
    <message id="5107">
        <source>User DCS codes</source>
        <extracomment>DCS stays as written.</extracomment>
        <translation>Свои коды DCS</translation>
    </message>
    <message id="5151">
        <source>Not a regular file: a data file can only replace a regular file.</source>
        <translation>Не обычный файл: файл данных может заменить только обычный файл.</translation>
    </message>
    <message id="5152">
        <source>Programmed channels outside the radio's bands (%2): %1. They will be written to the radio as empty channels.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Запрограммированные каналы вне диапазонов радиостанции (%2): %1. Они будут записаны в радиостанцию как пустые.</translation>
    </message>
    <message id="5153">
        <source>Nothing was written to the radio. Add --force to write anyway.</source>
        <translation>В радиостанцию ничего не записано. Добавьте --force, чтобы записать всё равно.</translation>
    </message>
    <message id="5154">
        <source>Stopped: the session with the radio was cancelled.</source>
        <translation>Остановлено: сеанс с радиостанцией отменён.</translation>
    </message>
    <message id="5300">
        <source>Data slider</source>
        <translation>Ползунок данных</translation>
    </message>
    <message id="5301">
        <source>Data up-down</source>
        <translation>Данные вверх/вниз</translation>
    </message>
    <message id="5500">
        <source>&amp;Edit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>П&amp;равка</translation>
    </message>
    <message id="5501">
        <source>&amp;Undo</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Отменить</translation>
    </message>
    <message id="5502">
        <source>&amp;Redo</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Повторить</translation>
    </message>
    <message id="5503">
        <source>Cu&amp;t</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Вырезать</translation>
    </message>
    <message id="5504">
        <source>&amp;Copy</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
    <message id="5505">
        <source>&amp;Paste</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message id="5506">
        <source>Select &amp;All</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Выделить вс&amp;ё</translation>
    </message>
    <message id="5507">
        <source>&amp;Import CSV...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Импорт CSV...</translation>
    </message>
    <message id="5508">
        <source>&amp;Export CSV...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Экспорт CSV...</translation>
    </message>
    <message id="5509">
        <source>Recent &amp;Files</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Пос&amp;ледние файлы</translation>
    </message>
    <message id="5510">
        <source>&amp;Undo %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message id="5511">
        <source>&amp;Redo %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message id="5512">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="5513">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="5520">
        <source>Edit</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Правка</translation>
    </message>
    <message id="5521">
        <source>Edit channel %1 %2</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Правка канала %1: %2</translation>
    </message>
    <message id="5522">
        <source>Move channel %1 up</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Канал %1 вверх</translation>
    </message>
    <message id="5523">
        <source>Move channel %1 down</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Канал %1 вниз</translation>
    </message>
    <message id="5524">
        <source>Delete channel %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Удаление канала %1</translation>
    </message>
    <message id="5525">
        <source>Paste</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Вставка</translation>
    </message>
    <message id="5526">
        <source>Cut</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Вырезание</translation>
    </message>
    <message id="5527">
        <source>Read from radio</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Чтение из радиостанции</translation>
    </message>
    <message id="5528">
        <source>Import CSV</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Импорт CSV</translation>
    </message>
    <message id="5531">
        <source>Channel %1 %2 "%3": %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Канал %1 %2 «%3»: %4</translation>
    </message>
    <message id="5532">
        <source>outside the band</source>
        <translation>вне диапазона</translation>
    </message>
    <message id="5533">
        <source>not a frequency</source>
        <translation>не частота</translation>
    </message>
    <message id="5534">
        <source>not one of the choices</source>
        <translation>нет среди вариантов</translation>
    </message>
    <message id="5535">
        <source>user tone not set</source>
        <translation>свой тон не задан</translation>
    </message>
    <message id="5536">
        <source>the channel has no Rx Freq</source>
        <translation>у канала нет частоты RX</translation>
    </message>
    <message id="5540">
        <source>CSV Files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message id="5542">
        <source>The file has no header line of a channel list.</source>
        <translation>В файле нет строки заголовка списка каналов.</translation>
    </message>
    <message id="5544">
        <source>The header names the %1 column twice.</source>
        <extracomment>Column heading of a table: keep it short. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>В заголовке столбец %1 указан дважды.</translation>
    </message>
    <message id="5547">
        <source>The file was not imported: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Файл не импортирован: %1</translation>
    </message>
    <message id="5549">
        <source>not a channel 1..128</source>
        <translation>не канал 1..128</translation>
    </message>
    <message id="5550">
        <source>the channel is already on line %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>канал уже указан в строке %1</translation>
    </message>
    <message id="5551">
        <source>not a value this column takes</source>
        <translation>не значение этого столбца</translation>
    </message>
    <message id="5553">
        <source>%1 channels imported.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Импортировано каналов: %1.</translation>
    </message>
    <message id="5554">
        <source>%1 channels imported. These fields were not taken:</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Импортировано каналов: %1. Эти поля не приняты:</translation>
    </message>
    <message id="5555">
        <source>%1 channels exported.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Экспортировано каналов: %1.</translation>
    </message>
    <message id="5560">
        <source>%1 no longer exists; it was removed from the recent files.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 больше не существует; файл убран из списка последних.</translation>
    </message>
    <message id="5561">
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message id="5562">
        <source>Import CSV</source>
        <extracomment>Window title.</extracomment>
        <translation>Импорт CSV</translation>
    </message>
    <message id="5563">
        <source>Export CSV</source>
        <extracomment>Window title.</extracomment>
        <translation>Экспорт CSV</translation>
    </message>
    <message id="5600">
        <source>Channel %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Канал %1</translation>
    </message>
    <message id="5601">
        <source>VFO A</source>
        <extracomment>VFO stays as written.</extracomment>
        <translation>VFO A</translation>
    </message>
    <message id="5602">
        <source>VFO B</source>
        <extracomment>VFO stays as written.</extracomment>
        <translation>VFO B</translation>
    </message>
    <message id="5603">
        <source>%1: %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="5604">
        <source>Tone mode</source>
        <translation>Режим тона</translation>
    </message>
    <message id="5605">
        <source>Power-on message</source>
        <translation>Сообщение при включении</translation>
    </message>
    <message id="5606">
        <source>Power-on password digits</source>
        <translation>Цифры пароля при включении</translation>
    </message>
    <message id="5610">
        <source>&amp;Verify after writing</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Проверить после записи</translation>
    </message>
    <message id="5611">
        <source>Verify: the radio holds every byte that was written.</source>
        <translation>Проверка: радиостанция содержит каждый записанный байт.</translation>
    </message>
    <message id="5612">
        <source>Verify: the radio holds other data than was written:</source>
        <translation>Проверка: радиостанция содержит не те данные, что были записаны:</translation>
    </message>
    <message id="5613">
        <source>Verifying</source>
        <extracomment>Window title.</extracomment>
        <translation>Проверка</translation>
    </message>
    <message id="5614">
        <source>Verify could not read the radio back; what it holds is not known.</source>
        <translation>Проверке не удалось считать радиостанцию; что в ней, неизвестно.</translation>
    </message>
    <message id="5620">
        <source>Against what the radio held after the last read or verified write, this write changes:</source>
        <translation>По сравнению с содержимым радиостанции после последнего чтения или проверенной записи эта запись изменяет:</translation>
    </message>
    <message id="5621">
        <source>Nothing was read from the radio yet, so what this write changes is not known.</source>
        <translation>Из радиостанции ещё ничего не считано, поэтому неизвестно, что изменит эта запись.</translation>
    </message>
    <message id="5622">
        <source>Against what the radio held after the last read or verified write, this write changes nothing.</source>
        <translation>По сравнению с содержимым радиостанции после последнего чтения или проверенной записи эта запись ничего не изменяет.</translation>
    </message>
    <message id="5630">
        <source>The backup of this read could not be saved: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Не удалось сохранить резервную копию этого чтения: %1</translation>
    </message>
    <message id="5631">
        <source>Open &amp;Backup...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Открыть ре&amp;зервную копию...</translation>
    </message>
    <message id="5632">
        <source>Open Backup</source>
        <extracomment>Window title.</extracomment>
        <translation>Открыть резервную копию</translation>
    </message>
    <message id="5633">
        <source>Date</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Дата</translation>
    </message>
    <message id="5634">
        <source>Time</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Время</translation>
    </message>
    <message id="5635">
        <source>No backups yet: every completed read from the radio is kept here.</source>
        <translation>Резервных копий пока нет: здесь хранится каждое полное чтение радиостанции.</translation>
    </message>
    <message id="5640">
        <source>%1: permission denied (owner %2, group %3, mode %4).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: доступ запрещён (владелец %2, группа %3, режим %4).</translation>
    </message>
    <message id="5642">
        <source>%1 is busy: %2 holds it. Close that program and try again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 занят: его использует %2. Закройте эту программу и повторите попытку.</translation>
    </message>
    <message id="5643">
        <source>%1 does not exist: the adapter is not plugged in, or the system did not take it. Plug the programming cable in (or unplug it and plug it in again) and see what the system saw with "sudo dmesg | tail"; "zr47ctl ports" lists the serial devices present.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 не существует: адаптер не подключён или система его не приняла. Подключите кабель программирования (или отключите и подключите снова) и посмотрите, что увидела система, командой «sudo dmesg | tail»; «zr47ctl ports» показывает имеющиеся последовательные устройства.</translation>
    </message>
    <message id="5650">
        <source>Device</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Устройство</translation>
    </message>
    <message id="5651">
        <source>Description</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Описание</translation>
    </message>
    <message id="5653">
        <source>USB vendor:product</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>USB производитель:продукт</translation>
    </message>
    <message id="5654">
        <source>Serial number</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Серийный номер</translation>
    </message>
    <message id="5660">
        <source>Port</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Порт</translation>
    </message>
    <message id="5661">
        <source>Result</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Результат</translation>
    </message>
    <message id="5662">
        <source>Verify</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Проверка</translation>
    </message>
    <message id="5663">
        <source>written</source>
        <translation>записано</translation>
    </message>
    <message id="5664">
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message id="5665">
        <source>clean</source>
        <translation>в порядке</translation>
    </message>
    <message id="5666">
        <source>differs: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>отличается: %1</translation>
    </message>
    <message id="5667">
        <source>not run</source>
        <translation>не выполнялась</translation>
    </message>
    <message id="5668">
        <source>The write failed on: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Запись не удалась на: %1</translation>
    </message>
    <message id="5669">
        <source>The radio on %1 holds other data than was written.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Радиостанция на %1 содержит не те данные, что были записаны.</translation>
    </message>
    <message id="5700">
        <source>Members of the group %1 may open it: run "sudo usermod -aG %1 $USER", then log out and in again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Члены группы %1 могут открыть его: выполните «sudo usermod -aG %1 $USER», затем выйдите из системы и войдите снова.</translation>
    </message>
    <message id="5701">
        <source>This user joined the group %1 after logging in: log out and in again so that it takes effect.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Этот пользователь вступил в группу %1 после входа в систему: выйдите и войдите снова, чтобы это вступило в силу.</translation>
    </message>
    <message id="5702">
        <source>The cable rule %1 is installed but has not reached this adapter yet: unplug the adapter and plug it in again. The rule gives access to the user logged in at this computer.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Правило кабеля %1 установлено, но ещё не применилось к этому адаптеру: отключите адаптер и подключите снова. Правило даёт доступ пользователю, вошедшему за этим компьютером.</translation>
    </message>
    <message id="5703">
        <source>Joining a group would not help: only %1 may open it. Install the cable rule %2 (the zr47 package installs it), then unplug the adapter and plug it in again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Вступление в группу не поможет: открыть его может только %1. Установите правило кабеля %2 (его устанавливает пакет zr47), затем отключите адаптер и подключите снова.</translation>
    </message>
    <message id="5704">
        <source>Joining a group would not help: only %1 may open it. Ask the administrator to give this user access, for example with a udev rule that tags the adapter "uaccess".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Вступление в группу не поможет: открыть его может только %1. Попросите администратора дать доступ этому пользователю, например правилом udev, помечающим адаптер как «uaccess».</translation>
    </message>
    <message id="5705">
        <source>%1 is busy: another program holds it. Usually that is ModemManager, which probes a newly plugged adapter for a few seconds (wait and try again; the cable rule tells it to leave cables alone), or brltty, which takes some USB serial adapters for braille displays (remove it with "sudo apt remove brltty" if no braille display is used).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 занят: его использует другая программа. Обычно это ModemManager, который несколько секунд опрашивает только что подключённый адаптер (подождите и повторите; правило кабеля велит ему не трогать кабели), или brltty, который занимает некоторые USB-последовательные адаптеры для брайлевских дисплеев (удалите его командой «sudo apt remove brltty», если брайлевский дисплей не используется).</translation>
    </message>
    <message id="5706">
        <source>%1 is busy: another program holds it, most likely %2, which is running now. ModemManager probes a newly plugged adapter for a few seconds (wait and try again; the cable rule tells it to leave cables alone); brltty takes some USB serial adapters for braille displays (remove it with "sudo apt remove brltty" if no braille display is used).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 занят: его использует другая программа, скорее всего %2, которая сейчас запущена. ModemManager несколько секунд опрашивает только что подключённый адаптер (подождите и повторите; правило кабеля велит ему не трогать кабели); brltty занимает некоторые USB-последовательные адаптеры для брайлевских дисплеев (удалите его командой «sudo apt remove brltty», если брайлевский дисплей не используется).</translation>
    </message>
    <message id="5707">
        <source>%1 disappeared during the session: the adapter was unplugged or lost power. Plug it in again, then try again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 исчез во время сеанса: адаптер отключили или он потерял питание. Подключите его снова и повторите попытку.</translation>
    </message>
    <message id="5708">
        <source>No serial device is present. Plug in the programming cable; "sudo dmesg | tail" shows whether the system saw it.</source>
        <translation>Последовательных устройств нет. Подключите кабель программирования; «sudo dmesg | tail» покажет, увидела ли его система.</translation>
    </message>
    <message id="5709">
        <source>ready</source>
        <translation>готов</translation>
    </message>
    <message id="5710">
        <source>Port</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Порт</translation>
    </message>
    <message id="5711">
        <source>Status</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Состояние</translation>
    </message>
    <message id="5712">
        <source>Stable name</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Постоянное имя</translation>
    </message>
    <message id="5713">
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message id="5714">
        <source>no permission</source>
        <translation>нет прав</translation>
    </message>
    <message id="5715">
        <source>busy</source>
        <translation>занят</translation>
    </message>
    <message id="5716">
        <source>cannot be opened</source>
        <translation>не открывается</translation>
    </message>
    <message id="5717">
        <source>not a device</source>
        <extracomment>A port's status in the port list: the path is no character device.</extracomment>
        <translation>не устройство</translation>
    </message>
    <message id="5718">
        <source>%1 is not a serial device (it is a regular file, a folder or another kind of file): give the programming cable's device, for example /dev/ttyUSB0; "zr47ctl ports" lists the serial devices present.</source>
        <extracomment>%1 is the path given for the port.</extracomment>
        <translation>%1 — не последовательное устройство (это обычный файл, папка или файл другого типа): укажите устройство кабеля программирования, например /dev/ttyUSB0; «zr47ctl ports» показывает имеющиеся последовательные устройства.</translation>
    </message>
    <message id="5800">
        <source>Model</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Модель</translation>
    </message>
    <message id="5900">
        <source>The PDF file was written:
%1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Файл PDF записан:
%1</translation>
    </message>
    <message id="5901">
        <source>The radio on %1 stopped answering. It has been taken out of test mode; the value last stored is kept.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Радиостанция на %1 перестала отвечать. Она выведена из тестового режима; последнее сохранённое значение остаётся.</translation>
    </message>
    <message id="5902">
        <source>The radio on %1 stopped answering and could not be taken out of test mode. Switch the radio off and on again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Радиостанция на %1 перестала отвечать, и её не удалось вывести из тестового режима. Выключите и снова включите радиостанцию.</translation>
    </message>
    <message id="5903">
        <source>&amp;Clear List</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Очистить список</translation>
    </message>
    <message id="5904">
        <source>&amp;Batch ChannelEdit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Пакетная правка каналов</translation>
    </message>
    <message id="5905">
        <source>&amp;Nonstandard CTS/DCS</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu. DCS, CTS stay as written.</extracomment>
        <translation>Нес&amp;тандартные CTS/DCS</translation>
    </message>
    <message id="5906">
        <source>&amp;Model Information</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Информация о модели</translation>
    </message>
    <message id="5909">
        <source>Channels whose TX frequency lies outside the bands: %1. They will transmit on their RX frequency.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Каналы, частота TX которых вне диапазонов: %1. Они будут передавать на своей частоте RX.</translation>
    </message>
    <message id="5910">
        <source>Cl&amp;ose</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message id="5950">
        <source>Export as &amp;Text...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Экспорт как &amp;текст...</translation>
    </message>
    <message id="5951">
        <source>I&amp;mport Text...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Импорт т&amp;екста...</translation>
    </message>
    <message id="5952">
        <source>Import Text</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Импорт текста</translation>
    </message>
    <message id="5953">
        <source>YAML Files (*.yaml *.yml)</source>
        <translation>Файлы YAML (*.yaml *.yml)</translation>
    </message>
    <message id="5954">
        <source>ZR47 radio: the values in the English words of the program, the comments
in the language chosen. A key or channel left out keeps the bytes of the
image it is applied onto.</source>
        <extracomment>The comment lines at the head of an exported radio text (keep each line under 78 characters).</extracomment>
        <translation>Радиостанция ZR47: значения — английскими словами программы, комментарии —
на выбранном языке. Пропущенный ключ или канал сохраняет байты
образа, к которому применяется текст.</translation>
    </message>
    <message id="5955">
        <source>Line %1, column %2: %3</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message id="5956">
        <source>%1: given twice, first on line %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: указано дважды, впервые в строке %2</translation>
    </message>
    <message id="5957">
        <source>channel %1: given twice, first on line %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>канал %1: указан дважды, впервые в строке %2</translation>
    </message>
    <message id="5958">
        <source>%1: must be one value</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: должно быть одно значение</translation>
    </message>
    <message id="5959">
        <source>%1: must be a section of keys</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: должен быть раздел ключей</translation>
    </message>
    <message id="5960">
        <source>%1: must be a list</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: должен быть список</translation>
    </message>
    <message id="5961">
        <source>%1: "%2" is not a model number 0..15</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» не номер модели 0..15</translation>
    </message>
    <message id="5962">
        <source>Importing this text changes:</source>
        <translation>Импорт этого текста изменяет:</translation>
    </message>
    <message id="5963">
        <source>Importing this text changes nothing.</source>
        <translation>Импорт этого текста ничего не изменяет.</translation>
    </message>
    <message id="5964">
        <source>The text was not imported: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Текст не импортирован: %1</translation>
    </message>
    <message id="5965">
        <source>The radio was exported as text.</source>
        <translation>Радиостанция экспортирована как текст.</translation>
    </message>
    <message id="6400">
        <source>Sort channels by %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Сортировка каналов по: %1</translation>
    </message>
    <message id="6401">
        <source>Tones</source>
        <translation>Тоны</translation>
    </message>
    <message id="6402">
        <source>Insert channel %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Вставка канала %1</translation>
    </message>
    <message id="6403">
        <source>Delete channels and close the gap</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Удаление каналов со сдвигом</translation>
    </message>
    <message id="6404">
        <source>Compact channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Уплотнение каналов</translation>
    </message>
    <message id="6405">
        <source>Move channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Перемещение каналов</translation>
    </message>
    <message id="6406">
        <source>Clear channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Очистка каналов</translation>
    </message>
    <message id="6407">
        <source>Channel 128 is programmed: inserting a channel would push it out of the list. Delete or move channel 128 first.</source>
        <translation>Канал 128 запрограммирован: вставка канала вытолкнула бы его из списка. Сначала удалите или переместите канал 128.</translation>
    </message>
    <message id="6410">
        <source>&amp;Sort Channels...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Сортировать каналы...</translation>
    </message>
    <message id="6411">
        <source>&amp;Insert Channel</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Вставить кана&amp;л</translation>
    </message>
    <message id="6412">
        <source>&amp;Delete and Close Gap</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Удалить со сдвигом</translation>
    </message>
    <message id="6413">
        <source>Co&amp;mpact Channels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Упло&amp;тнить каналы</translation>
    </message>
    <message id="6414">
        <source>C&amp;lear Channels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>О&amp;чистить каналы</translation>
    </message>
    <message id="6415">
        <source>&amp;Find...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Найти...</translation>
    </message>
    <message id="6416">
        <source>Find &amp;Next</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Найти &amp;далее</translation>
    </message>
    <message id="6417">
        <source>Find Pre&amp;vious</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Найти пр&amp;едыдущий</translation>
    </message>
    <message id="6418">
        <source>Duplicate C&amp;hannels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Повто&amp;ряющиеся каналы</translation>
    </message>
    <message id="6420">
        <source>Sort Channels</source>
        <extracomment>Window title.</extracomment>
        <translation>Сортировка каналов</translation>
    </message>
    <message id="6421">
        <source>Sort &amp;by:</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Сортировать &amp;по:</translation>
    </message>
    <message id="6422">
        <source>&amp;Descending</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>По &amp;убыванию</translation>
    </message>
    <message id="6423">
        <source>Only the &amp;selected channels</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Только &amp;выбранные каналы</translation>
    </message>
    <message id="6430">
        <source>Find Channel</source>
        <extracomment>Window title.</extracomment>
        <translation>Поиск канала</translation>
    </message>
    <message id="6431">
        <source>&amp;Look for (name, frequency or tone):</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Искать (имя, частоту или тон):</translation>
    </message>
    <message id="6432">
        <source>No channel matches "%1".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Нет канала, подходящего под «%1».</translation>
    </message>
    <message id="6433">
        <source>Channel %1 matches "%2".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Канал %1 подходит под «%2».</translation>
    </message>
    <message id="6440">
        <source>Duplicate Channels</source>
        <extracomment>Window title.</extracomment>
        <translation>Повторяющиеся каналы</translation>
    </message>
    <message id="6441">
        <source>Same frequencies and tones: channels %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Одинаковые частоты и тоны: каналы %1</translation>
    </message>
    <message id="6442">
        <source>Same name %1: channels %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Одинаковое имя %1: каналы %2</translation>
    </message>
    <message id="6443">
        <source>No two channels have the same frequencies and tones or the same name.</source>
        <translation>Нет двух каналов с одинаковыми частотами и тонами или одинаковым именем.</translation>
    </message>
    <message id="6444">
        <source>The duplicate channels are selected in the grid.</source>
        <translation>Повторяющиеся каналы выделены в таблице.</translation>
    </message>
    <message id="6810">
        <source>Some slots hold the same tone:
%1
Store them anyway?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>В некоторых ячейках один и тот же тон:
%1
Сохранить всё равно?</translation>
    </message>
    <message id="6811">
        <source>Some keys have the same function:
%1
Store them anyway?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>У некоторых клавиш одна и та же функция:
%1
Сохранить всё равно?</translation>
    </message>
    <message id="7100">
        <source>Line %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Строка %1</translation>
    </message>
    <message id="7101">
        <source>Lines %1-%2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Строки %1-%2</translation>
    </message>
    <message id="7102">
        <source>%1: %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="7103">
        <source>%1, %2: %3</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message id="7104">
        <source>%1, %2 "%3": %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1, %2 «%3»: %4</translation>
    </message>
    <message id="7105">
        <source>... and %1 more lines</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>... и ещё строк: %1</translation>
    </message>
    <message id="7106">
        <source>The file is %1 bytes; a channel list is at most %2 bytes.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Размер файла %1 байт; список каналов — не более %2 байт.</translation>
    </message>
    <message id="7107">
        <source>Line %1: a quoted field is not closed.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Строка %1: поле в кавычках не закрыто.</translation>
    </message>
    <message id="7108">
        <source>the row has %1 fields; the header has %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>в строке полей: %1; в заголовке: %2</translation>
    </message>
    <message id="7109">
        <source>a quoted field is followed by text</source>
        <translation>за полем в кавычках следует текст</translation>
    </message>
    <message id="7110">
        <source>the radio has only FM and NFM</source>
        <translation>у радиостанции есть только FM и NFM</translation>
    </message>
    <message id="7111">
        <source>the row has no frequency</source>
        <translation>в строке нет частоты</translation>
    </message>
    <message id="7112">
        <source>outside the radio's band %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. MHz stays as written.</extracomment>
        <translation>вне диапазона радиостанции %1-%2 MHz</translation>
    </message>
    <message id="7113">
        <source>rounded to %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>округлено до %1</translation>
    </message>
    <message id="7114">
        <source>receive only: the radio would transmit on it</source>
        <translation>только приём: радиостанция передавала бы на нём</translation>
    </message>
    <message id="7115">
        <source>not a Duplex of the format (+, -, split, off or empty)</source>
        <translation>не Duplex формата (+, -, split, off или пусто)</translation>
    </message>
    <message id="7116">
        <source>TX outside the radio's band %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. MHz stays as written.</extracomment>
        <translation>TX вне диапазона радиостанции %1-%2 MHz</translation>
    </message>
    <message id="7117">
        <source>TX rounded to %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>TX округлено до %1</translation>
    </message>
    <message id="7118">
        <source>not a tone of the radio</source>
        <translation>не тон радиостанции</translation>
    </message>
    <message id="7119">
        <source>not a setting of the radio; not read</source>
        <translation>не настройка радиостанции; не прочитано</translation>
    </message>
    <message id="7120">
        <source>comment text the radio cannot keep; not read</source>
        <translation>текст комментария, который радиостанция не может сохранить; не прочитано</translation>
    </message>
    <message id="7121">
        <source>shortened to 5 characters: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>сокращено до 5 символов: %1</translation>
    </message>
    <message id="7122">
        <source>stored as %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>сохранено как %1</translation>
    </message>
    <message id="7123">
        <source>the radio adds the encode tone %1 to a decode tone</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>радиостанция добавляет к тону декодирования тон кодирования %1</translation>
    </message>
    <message id="7124">
        <source>no channel left after channel 128</source>
        <translation>после канала 128 каналов не осталось</translation>
    </message>
    <message id="7160">
        <source>stored as %1 to tell it apart from another channel's name</source>
        <extracomment>A note of an import: a name shortened to five characters would have been the same as another channel's; %1 is the name stored.</extracomment>
        <translation>сохранено как %1, чтобы отличаться от имени другого канала</translation>
    </message>
    <message id="7130">
        <source>%1: %2 rows, read as %3, fields separated by %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: строк: %2, прочитано как %3, разделитель полей %4</translation>
    </message>
    <message id="7131">
        <source>The file numbers its channels from 0: Location 0 goes to channel 1.</source>
        <translation>Файл нумерует каналы с 0: Location 0 попадает в канал 1.</translation>
    </message>
    <message id="7132">
        <source>By the file's &amp;Location</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>По &amp;Location файла</translation>
    </message>
    <message id="7133">
        <source>In file &amp;order from channel</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>В &amp;порядке файла с канала</translation>
    </message>
    <message id="7134">
        <source>Only the &amp;selected rows</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Только &amp;выбранные строки</translation>
    </message>
    <message id="7135">
        <source>&amp;Import</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Импорт</translation>
    </message>
    <message id="7136">
        <source>Rows: %1 taken, %2 changed, %3 refused.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Строки: принято %1, изменено %2, отклонено %3.</translation>
    </message>
    <message id="7137">
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message id="7138">
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message id="7139">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="7140">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="7141">
        <source>taken</source>
        <translation>принята</translation>
    </message>
    <message id="7142">
        <source>changed</source>
        <translation>изменена</translation>
    </message>
    <message id="7143">
        <source>refused</source>
        <translation>отклонена</translation>
    </message>
    <message id="7144">
        <source>The file has no Location column: rows go in file order.</source>
        <translation>В файле нет столбца Location: строки идут в порядке файла.</translation>
    </message>
    <message id="7145">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="7146">
        <source>Where the rows go:</source>
        <translation>Куда идут строки:</translation>
    </message>
    <message id="7147">
        <source>%1 of the rows pasted do not fit after channel 128 and would be lost. Paste the rows that fit?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Вставленных строк, не помещающихся после канала 128 и пропадающих: %1. Вставить помещающиеся строки?</translation>
    </message>
    <message id="7148">
        <source>%1 channels pasted.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Вставлено каналов: %1.</translation>
    </message>
    <message id="7149">
        <source>The file has %1 rows; a channel list has at most %2.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>В файле строк: %1; в списке каналов их не более %2.</translation>
    </message>
    <message id="7180">
        <source>Channel %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Канал %1</translation>
    </message>
    <message id="7181">
        <source>Channels %1-%2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Каналы %1-%2</translation>
    </message>
    <message id="7182">
        <source>Nothing was pasted: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Ничего не вставлено: %1</translation>
    </message>
    <message id="7183">
        <source>The pasted text has %1 characters; a channel list has at most %2.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Во вставленном тексте символов: %1; в списке каналов их не более %2.</translation>
    </message>
    <message id="7184">
        <source>There is no channel %1 to paste at: the channels are 1-128.</source>
        <extracomment>%1 is a channel number outside 1-128.</extracomment>
        <translation>Нет канала %1 для вставки: каналы — 1-128.</translation>
    </message>
    <message id="7300">
        <source>%1 is the data file being exported; choose another file for the CSV.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 — экспортируемый файл данных; выберите для CSV другой файл.</translation>
    </message>
    <message id="7301">
        <source>%1 has been changed on disk since it was opened or saved. Overwrite it?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 изменён на диске после открытия или сохранения. Перезаписать?</translation>
    </message>
    <message id="7302">
        <source>%1 was changed by another program meanwhile; it was left as it is.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 тем временем изменила другая программа; файл оставлен как есть.</translation>
    </message>
    <message id="7303">
        <source>%1 and %2 are the same device: give each radio once.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 и %2 — одно и то же устройство: укажите каждую радиостанцию один раз.</translation>
    </message>
    <message id="7305">
        <source>Verify failed!</source>
        <translation>Проверка не пройдена!</translation>
    </message>
    <message id="7306">
        <source>Retry writes the radio again.</source>
        <translation>«Повторить» снова записывает радиостанцию.</translation>
    </message>
    <message id="7308">
        <source>Verify failed on %1: the radio does not hold what was written. Write it again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Проверка на %1 не пройдена: радиостанция содержит не то, что было записано. Запишите её снова.</translation>
    </message>
    <message id="7350">
        <source>%1 has no characters the radio can show; stored empty</source>
        <extracomment>%1 is the name as the file gives it.</extracomment>
        <translation>в %1 нет символов, которые может показать радиостанция; сохранено пустым</translation>
    </message>
    <message id="7351">
        <source>stored; outside the radio's band %1-%2 MHz: it would be written empty</source>
        <extracomment>%1 and %2 are the band's lowest and highest MHz.</extracomment>
        <translation>сохранено; вне диапазона радиостанции %1-%2 MHz: будет записано пустым</translation>
    </message>
    <message id="7352">
        <source>Channels %1 have the tone None: the user tone chosen for them is not set (%2).</source>
        <extracomment>%1 are channel numbers (3, 7-9), %2 user tones (QT005, DT002N).</extracomment>
        <translation>У каналов %1 тон «Нет»: выбранный для них свой тон не задан (%2).</translation>
    </message>
    <message id="7450">
        <source>%1 is being saved by another program, which has held it for %2 seconds; nothing was saved. Try again when that program is done.</source>
        <extracomment>%1 is a data file, %2 a number of seconds.</extracomment>
        <translation>%1 сохраняет другая программа, которая держит файл уже %2 с; ничего не сохранено. Повторите, когда та программа закончит.</translation>
    </message>
    <message id="7451">
        <source>%1 cannot be locked for saving: %2. Nothing was saved.</source>
        <extracomment>%1 is a data file, %2 the system's reason.</extracomment>
        <translation>%1 не удаётся заблокировать для сохранения: %2. Ничего не сохранено.</translation>
    </message>
    <message id="7460">
        <source>The program ended without saving the changes to %1. Restore them?
Yes restores them as one step that Undo takes back; No discards them.</source>
        <extracomment>%1 is the data file (or Untitled.dat) the unsaved changes belong to.</extracomment>
        <translation>Программа завершилась, не сохранив изменения в %1. Восстановить их?
«Да» восстанавливает их одним шагом, который отменяется командой «Отменить»; «Нет» их отбрасывает.</translation>
    </message>
    <message id="7461">
        <source>The last change was cut short when the program ended; the changes before it are restored.</source>
        <translation>Последнее изменение было прервано при завершении программы; изменения до него восстановлены.</translation>
    </message>
    <message id="7462">
        <source>%1 was changed or removed after these changes began: they are restored as a new, untitled document.</source>
        <extracomment>%1 is a data file.</extracomment>
        <translation>%1 был изменён или удалён после начала этих изменений: они восстанавливаются как новый документ без имени.</translation>
    </message>
    <message id="7463">
        <source>Restore Unsaved Changes</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Восстановление несохранённых изменений</translation>
    </message>
    <message id="7470">
        <source>The text is %1 bytes; a radio text is at most %2 bytes.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Размер текста %1 байт; текст радиостанции — не более %2 байт.</translation>
    </message>
    <message id="7471">
        <source>a second YAML document begins here; a radio text is one document</source>
        <translation>здесь начинается второй документ YAML; текст радиостанции — один документ</translation>
    </message>
    <message id="7472">
        <source>%1: the text is of format %2; this program reads format %3 and older. Use a newer version of the program.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: текст имеет формат %2; эта программа читает формат %3 и старше. Используйте более новую версию программы.</translation>
    </message>
    <message id="7473">
        <source>%1: "%2" is not a format number</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» не номер формата</translation>
    </message>
    <message id="7474">
        <source>a tab indents this line; YAML indents with spaces only</source>
        <translation>эта строка выделена табуляцией; в YAML отступы делаются только пробелами</translation>
    </message>
    <message id="7480">
        <source>%1; allowed: %2</source>
        <extracomment>A refused value, then what its key takes. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1; допустимо: %2</translation>
    </message>
    <message id="7481">
        <source>%1 ... %2 (%3 entries)</source>
        <extracomment>The first and the last entries of a long list and how many it has. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 ... %2 (пунктов: %3)</translation>
    </message>
    <message id="7482">
        <source>at most %1 characters of %2</source>
        <extracomment>%1 is a number, %2 the characters a box takes (A-Z0-9 _-).</extracomment>
        <translation>не более %1 символов из %2</translation>
    </message>
    <message id="7483">
        <source>a frequency %1-%2 MHz, put on the VFO's step</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>частота %1-%2 MHz с шагом VFO</translation>
    </message>
    <message id="7484">
        <source>a frequency %1-%2 Hz, or empty</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>частота %1-%2 Гц или пусто</translation>
    </message>
    <message id="7485">
        <source>up to %1 octal digits (0-7), or empty</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>до %1 восьмеричных цифр (0-7) или пусто</translation>
    </message>
    <message id="7490">
        <source>%1 rows, %2: lines %3</source>
        <extracomment>%1 is a number of rows, %2 why they were not taken as they are, %3 the lines (2, 4, 6-9).</extracomment>
        <translation>строк: %1, %2: строки %3</translation>
    </message>
    <message id="7491">
        <source>%1 rows, %2: %3: lines %4</source>
        <extracomment>%1 is a number of rows, %2 a column of the file, %3 why, %4 the lines (2, 4, 6-9).</extracomment>
        <translation>строк: %1, %2: %3: строки %4</translation>
    </message>
    <message id="7492">
        <source>%1 rows, %2: channels %3</source>
        <extracomment>%1 is a number of pasted rows, %2 why, %3 the channels (2, 4, 6-9).</extracomment>
        <translation>строк: %1, %2: каналы %3</translation>
    </message>
    <message id="7493">
        <source>%1 rows, %2: %3: channels %4</source>
        <extracomment>%1 is a number of pasted rows, %2 a column, %3 why, %4 the channels (2, 4, 6-9).</extracomment>
        <translation>строк: %1, %2: %3: каналы %4</translation>
    </message>
    <message id="7494">
        <source>%1 ... (first %2)</source>
        <extracomment>%1 is a list of lines or channels, %2 how many it shows.</extracomment>
        <translation>%1 ... (первые %2)</translation>
    </message>
    <message id="7520">
        <source>%1 of the rows pasted does not fit after channel 128 and would be lost. Paste the rows that fit?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. Said of one row; 7147 is said of several.</extracomment>
        <translation>Вставленных строк, не помещающихся после канала 128 и пропадающих: %1. Вставить помещающиеся строки?</translation>
    </message>
    <message id="7521">
        <source>Memory map (the radio's bytes): %1 on CH Del in the channel window.</source>
        <extracomment>%1 is the mouse gesture as the settings file names it (Ctrl+Shift+RightButton).</extracomment>
        <translation>Карта памяти (байты радиостанции): %1 на «Удалить канал» в окне каналов.</translation>
    </message>
    <message id="7522">
        <source>Tx Freq moved to %1 to stay on the channel's raster</source>
        <extracomment>%1 is the new TX frequency as the grid shows it. Said in the status bar after a new RX.</extracomment>
        <translation>Частота TX сдвинута на %1, чтобы остаться в сетке канала</translation>
    </message>
    <message id="7600">
        <source>The radio on %1 never answered. Check that the radio is switched on and in clone mode, that the cable is plugged in firmly at both ends, and that %1 is the port of the cable.</source>
        <extracomment>%1 is the port (a device path or COMn).</extracomment>
        <translation>Радиостанция на %1 так и не ответила. Проверьте, что радиостанция включена и в режиме клонирования, что кабель плотно вставлен с обеих сторон и что %1 — порт этого кабеля.</translation>
    </message>
    <message id="7601">
        <source>The radio on %1 stopped answering after step %2 of %3. Check that the plugs of the cable are firmly in and that the battery of the radio is charged, then try again.</source>
        <extracomment>%1 is the port, %2 the data steps the radio took, %3 the data steps of the session.</extracomment>
        <translation>Радиостанция на %1 перестала отвечать после шага %2 из %3. Проверьте, что разъёмы кабеля плотно вставлены и батарея радиостанции заряжена, затем повторите попытку.</translation>
    </message>
    <message id="7602">
        <source>The replies of the radio on %1 kept failing their check at step %2 of %3. Check that no other program uses %1, that no second radio is on the cable, and that the cable is a programming cable of this radio, then try again.</source>
        <extracomment>%1 is the port, %2 the step whose replies failed, %3 the data steps of the session.</extracomment>
        <translation>Ответы радиостанции на %1 раз за разом не проходили проверку на шаге %2 из %3. Проверьте, что %1 не использует другая программа, что на кабеле нет второй радиостанции и что это кабель программирования этой радиостанции, затем повторите попытку.</translation>
    </message>
    <message id="7603">
        <source>The radio took %1 of the %2 write steps: it holds the new data of those steps and its old data after them. Write it again.</source>
        <extracomment>Follows a message that a write stopped. %1 is the write steps the radio took, %2 all of them (125).</extracomment>
        <translation>Радиостанция приняла %1 из %2 шагов записи: в ней новые данные этих шагов, а после них старые. Запишите её снова.</translation>
    </message>
    <message id="7604">
        <source>The write was cancelled part-way: the radio took %1 of the %2 write steps, so it holds the new data of those steps and its old data after them. Write it again.</source>
        <extracomment>%1 is the write steps the radio took, %2 all of them (125).</extracomment>
        <translation>Запись прервана на полпути: радиостанция приняла %1 из %2 шагов записи, поэтому в ней новые данные этих шагов, а после них старые. Запишите её снова.</translation>
    </message>
    <message id="7605">
        <source>The write was cancelled before any data reached the radio: it holds what it held.</source>
        <translation>Запись отменена до того, как данные дошли до радиостанции: в ней то же, что и было.</translation>
    </message>
    <message id="7606">
        <source>The write completed; the verify was cancelled before it finished, so it is not known whether the radio holds every byte written.</source>
        <translation>Запись завершена; проверка отменена до конца, поэтому неизвестно, содержит ли радиостанция каждый записанный байт.</translation>
    </message>
    <message id="7607">
        <source>Retry or Cancel?</source>
        <extracomment>Follows a message about a failed session; the buttons are Retry and Cancel.</extracomment>
        <translation>Повторить или отменить?</translation>
    </message>
    <message id="7608">
        <source>Step %1 of %2, request %3; bytes seen: %4</source>
        <extracomment>A detail for the technically minded: %1 the step (0 is the identification), %2 the data steps, %3 the request sent in hex bytes, %4 the bytes that came back in hex, or the text "none".</extracomment>
        <translation>Шаг %1 из %2, запрос %3; получены байты: %4</translation>
    </message>
    <message id="7609">
        <source>none</source>
        <extracomment>Stands for %4 of "Step %1 of %2 ... bytes seen: %4" when no byte came back.</extracomment>
        <translation>нет</translation>
    </message>
    <message id="7610">
        <source>Why</source>
        <extracomment>Column heading in the list of backups: why the backup was taken.</extracomment>
        <translation>Причина</translation>
    </message>
    <message id="7611">
        <source>Band (reported)</source>
        <extracomment>Column heading in the list of backups: the frequency bands the radio reported.</extracomment>
        <translation>Диапазон (сообщённый)</translation>
    </message>
    <message id="7612">
        <source>Port</source>
        <extracomment>Column heading in the list of backups.</extracomment>
        <translation>Порт</translation>
    </message>
    <message id="7613">
        <source>Cable serial</source>
        <extracomment>Column heading in the list of backups: the USB serial number of the programming cable.</extracomment>
        <translation>Серийный номер кабеля</translation>
    </message>
    <message id="7614">
        <source>read</source>
        <extracomment>Why a backup was taken: a Read from Radio.</extracomment>
        <translation>чтение</translation>
    </message>
    <message id="7615">
        <source>before write</source>
        <extracomment>Why a backup was taken: the radio was read before a write.</extracomment>
        <translation>перед записью</translation>
    </message>
    <message id="7616">
        <source>before restore</source>
        <extracomment>Why a backup was taken: the radio was read before a backup was written back.</extracomment>
        <translation>перед восстановлением</translation>
    </message>
    <message id="7617">
        <source>not recorded</source>
        <extracomment>Why a backup was taken, for a backup of an earlier version that does not say.</extracomment>
        <translation>не записано</translation>
    </message>
    <message id="7618">
        <source>File</source>
        <extracomment>Column heading in the list of backups: the backup's file.</extracomment>
        <translation>Файл</translation>
    </message>
    <message id="7620">
        <source>Reading the radio before writing</source>
        <extracomment>Title of the progress window of the read before a write.</extracomment>
        <translation>Чтение радиостанции перед записью</translation>
    </message>
    <message id="7621">
        <source>Against what the radio on the cable holds now (just read and kept as a backup), this write changes:</source>
        <extracomment>Heading of the list of changes in the write question.</extracomment>
        <translation>По сравнению с тем, что сейчас содержит радиостанция на кабеле (только что считано и сохранено как резервная копия), эта запись изменяет:</translation>
    </message>
    <message id="7622">
        <source>Against what the radio on the cable holds now (just read and kept as a backup), this write changes nothing.</source>
        <extracomment>The write question, when the write changes nothing.</extracomment>
        <translation>По сравнению с тем, что сейчас содержит радиостанция на кабеле (только что считано и сохранено как резервная копия), эта запись ничего не изменяет.</translation>
    </message>
    <message id="7623">
        <source>&amp;Read the Radio Before Writing</source>
        <extracomment>Menu entry (Setup menu, can be checked); &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Считывать радиостанцию перед записью</translation>
    </message>
    <message id="7624">
        <source>%1: the radio was read first and kept as %2</source>
        <extracomment>%1 is the port, %2 the backup's file.</extracomment>
        <translation>%1: радиостанция сначала считана и сохранена как %2</translation>
    </message>
    <message id="7630">
        <source>Re&amp;store What the Radio Held...</source>
        <extracomment>Menu entry (Clone menu); &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Восстановить прежнее содержимое радиостанции...</translation>
    </message>
    <message id="7631">
        <source>&amp;Restore to Radio...</source>
        <extracomment>Button of the Open Backup window; &amp; marks the access key.</extracomment>
        <translation>&amp;Восстановить в радиостанции...</translation>
    </message>
    <message id="7632">
        <source>Write the backup of %1 back to the radio?</source>
        <extracomment>%1 is the date and time of the backup.</extracomment>
        <translation>Записать обратно в радиостанцию резервную копию от %1?</translation>
    </message>
    <message id="7633">
        <source>Restoring completed!</source>
        <translation>Восстановление завершено!</translation>
    </message>
    <message id="7635">
        <source>Clone &gt; Restore What the Radio Held writes back what the radio held before this write.</source>
        <extracomment>Shown after a completed write; names the menu entry of text 7630 without its access key.</extracomment>
        <translation>Клонирование &gt; Восстановить прежнее содержимое радиостанции записывает обратно то, что было в радиостанции до этой записи.</translation>
    </message>
    <message id="7636">
        <source>The backup %1 cannot be opened: %2</source>
        <extracomment>%1 is the backup's file, %2 the reason it cannot be opened.</extracomment>
        <translation>Резервную копию %1 не удаётся открыть: %2</translation>
    </message>
    <message id="7637">
        <source>Nothing was written: the radio is written only once what it holds is kept. Make room for the backup, or turn off Setup &gt; Read the Radio Before Writing.</source>
        <extracomment>Names the menu entry of text 7623 without its access key.</extracomment>
        <translation>Ничего не записано: радиостанция записывается только после сохранения её содержимого. Освободите место для резервной копии или выключите Настройка &gt; Считывать радиостанцию перед записью.</translation>
    </message>
    <message id="7486">
        <source>%1: "%2" stored as "%3"</source>
        <extracomment>A value a script or text gave and what the radio's rules stored instead. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» сохранено как «%3»</translation>
    </message>
    <message id="7487">
        <source>%1: stored as "%2" (was "%3")</source>
        <extracomment>A value nobody gave that the store of its dialog changed. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: сохранено как «%2» (было «%3»)</translation>
    </message>
    <message id="7488">
        <source>These values are stored otherwise than the text gives them:</source>
        <translation>Эти значения сохраняются не так, как указано в тексте:</translation>
    </message>
    <message id="7489">
        <source>a frequency %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>частота %1-%2 MHz</translation>
    </message>
    <message id="10000">
        <source>Datas will be Cleared,continue?</source>
        <translation>Данные будут удалены. Продолжить?</translation>
    </message>
    <message id="8400">
        <source>not programmed: give it an Rx Freq to change it</source>
        <extracomment>A note of Change Selected Channels: the channel is empty and the change gives no receive frequency.</extracomment>
        <translation>не запрограммирован: задайте частоту RX, чтобы изменить его</translation>
    </message>
    <message id="8401">
        <source>Change %1 channels: %2</source>
        <extracomment>An undo step: %1 is a number of channels, %2 the one field changed (a column heading).</extracomment>
        <translation>Изменение каналов (%1): %2</translation>
    </message>
    <message id="8402">
        <source>Change %1 channels: %2 fields</source>
        <extracomment>An undo step: %1 is a number of channels, %2 the number of fields changed.</extracomment>
        <translation>Изменение каналов (%1): полей %2</translation>
    </message>
    <message id="7161">
        <source>%1 -&gt; %2</source>
        <extracomment>A name of a file and the name stored for it, in a list of names.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message id="7162">
        <source>%1 names shortened to five characters: %2</source>
        <extracomment>%1 is a number of names (more than one), %2 a list of 'name -&gt; stored name'.</extracomment>
        <translation>Имён, сокращённых до пяти символов: %1: %2</translation>
    </message>
    <message id="7163">
        <source>%1 names stored without their spaces: %2</source>
        <extracomment>%1 is a number of names (more than one), %2 a list of 'name -&gt; stored name'.</extracomment>
        <translation>Имён, сохранённых без пробелов: %1: %2</translation>
    </message>
    <message id="7164">
        <source>Cu&amp;t names longer than five characters</source>
        <extracomment>A check box of the import preview: names are cut at five characters instead of shortened by dropping separators and vowels. &amp; marks the access key, unique in the window.</extracomment>
        <translation>О&amp;брезать имена длиннее пяти символов</translation>
    </message>
    <message id="8500">
        <source>Other stored bytes</source>
        <extracomment>Section of a comparison: bytes of the image that no window shows</extracomment>
        <translation>Прочие сохранённые байты</translation>
    </message>
    <message id="8501">
        <source>%1: ours %2, theirs %3</source>
        <extracomment>A field both sides of a merge changed differently: %1 the field, %2 our value, %3 theirs</extracomment>
        <translation>%1: наше %2, их %3</translation>
    </message>
    <message id="8502">
        <source>%1: %2</source>
        <extracomment>One line of a comparison by channel: %1 Channel 5 or a settings section, %2 its changes</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="8410">
        <source>Chan&amp;ge Selected Channels...</source>
        <extracomment>An Edit menu entry: opens a window that changes chosen fields of the selected channels and keeps the rest. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Из&amp;менить выбранные каналы...</translation>
    </message>
    <message id="8411">
        <source>Change Selected Channels</source>
        <extracomment>The caption of the window that changes chosen fields of the selected channels.</extracomment>
        <translation>Изменить выбранные каналы</translation>
    </message>
    <message id="8412">
        <source>Channels selected: %1. Tick a field to change it; every field not ticked keeps what each channel holds.</source>
        <extracomment>The first line of Change Selected Channels: %1 is the number of selected channels.</extracomment>
        <translation>Выбрано каналов: %1. Отметьте поле, чтобы изменить его; каждое неотмеченное поле сохраняет то, что есть в каждом канале.</translation>
    </message>
    <message id="8413">
        <source>Change</source>
        <extracomment>The heading over the column of check boxes: a ticked box changes its field.</extracomment>
        <translation>Изменить</translation>
    </message>
    <message id="8414">
        <source>New value</source>
        <extracomment>The heading over the column of editors of Change Selected Channels.</extracomment>
        <translation>Новое значение</translation>
    </message>
    <message id="8415">
        <source>&amp;Rx Freq</source>
        <extracomment>A check box: change the receive frequency. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Частота RX</translation>
    </message>
    <message id="8416">
        <source>&amp;Tx Freq</source>
        <extracomment>A check box: change the transmit frequency. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Ч&amp;астота TX</translation>
    </message>
    <message id="8417">
        <source>&amp;Dec.</source>
        <extracomment>A check box: change the decode (receive) tone. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Dec.</translation>
    </message>
    <message id="8418">
        <source>&amp;Enc.</source>
        <extracomment>A check box: change the encode (transmit) tone. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Enc.</translation>
    </message>
    <message id="8419">
        <source>TX &amp;Power</source>
        <extracomment>A check box: change the transmit power. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Мощность TX</translation>
    </message>
    <message id="8420">
        <source>&amp;W/N</source>
        <extracomment>A check box: change wide or narrow band. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Ш/У</translation>
    </message>
    <message id="8421">
        <source>&amp;Scan Add</source>
        <extracomment>A check box: change whether the channel is scanned. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Сканирование</translation>
    </message>
    <message id="8422">
        <source>&amp;BCL</source>
        <extracomment>A check box: change the busy channel lockout. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;BCL</translation>
    </message>
    <message id="8423">
        <source>V&amp;OX</source>
        <extracomment>A check box: change voice-operated transmit. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;VOX</translation>
    </message>
    <message id="8424">
        <source>OPT&amp;ION</source>
        <extracomment>A check box: change the OPTION field. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;OPTION</translation>
    </message>
    <message id="8425">
        <source>&amp;Name</source>
        <extracomment>A check box: give every channel this name. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Имя</translation>
    </message>
    <message id="8426">
        <source>Tx Freq at Rx Freq pl&amp;us (MHz)</source>
        <extracomment>A check box: TX becomes RX plus this offset in MHz, minus for below (a repeater pair). &amp; marks the access key, unique within its window.</extracomment>
        <translation>TX = RX &amp;плюс (MHz)</translation>
    </message>
    <message id="8427">
        <source>S&amp;hift Rx and Tx Freq by (kHz)</source>
        <extracomment>A check box: move RX and TX by this many kHz, minus for down. &amp; marks the access key, unique within its window.</extracomment>
        <translation>С&amp;двинуть RX и TX на (кГц)</translation>
    </message>
    <message id="8428">
        <source>Name pre&amp;fix</source>
        <extracomment>A check box: put this text before each channel's name. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Пр&amp;ефикс имени</translation>
    </message>
    <message id="8429">
        <source>Name se&amp;quence from</source>
        <extracomment>A check box: number the names from this start, CH01, CH02 ... &amp; marks the access key, unique within its window.</extracomment>
        <translation>Пос&amp;ледовательность имён с</translation>
    </message>
    <message id="8430">
        <source>Change %1</source>
        <extracomment>The accessible name of a check box: %1 is the field it changes.</extracomment>
        <translation>Изменить: %1</translation>
    </message>
    <message id="8431">
        <source>Pre&amp;view:</source>
        <extracomment>The label of the table of what becomes of each selected channel. &amp; marks the access key, unique within its window.</extracomment>
        <translation>П&amp;росмотр:</translation>
    </message>
    <message id="8432">
        <source>&amp;Apply</source>
        <extracomment>The button that stores the change as one undo step. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Приме&amp;нить</translation>
    </message>
    <message id="8433">
        <source>changes</source>
        <extracomment>A result in the preview: the channel changes as asked.</extracomment>
        <translation>изменится</translation>
    </message>
    <message id="8434">
        <source>no change</source>
        <extracomment>A result in the preview: the channel already holds what was asked.</extracomment>
        <translation>без изменений</translation>
    </message>
    <message id="8435">
        <source>skipped</source>
        <extracomment>A result in the preview: the channel is not programmed and is left empty.</extracomment>
        <translation>пропущен</translation>
    </message>
    <message id="8436">
        <source>refused</source>
        <extracomment>A result in the preview: a value does not fit the channel, which stays as it is.</extracomment>
        <translation>отклонён</translation>
    </message>
    <message id="8437">
        <source>Change: %1, no change: %2, skipped: %3, refused: %4</source>
        <extracomment>The counts under the preview: numbers of channels.</extracomment>
        <translation>Изменится: %1, без изменений: %2, пропущено: %3, отклонено: %4</translation>
    </message>
    <message id="8438">
        <source>%1 "%2": %3</source>
        <extracomment>A note in the preview: %1 the field, %2 the value asked, %3 what happened to it.</extracomment>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message id="8460">
        <source>Writing to the programming cable adapters present: %1. Only USB serial adapters of the cables the program knows are taken; add any other port with --port.</source>
        <extracomment>%1: the devices, separated by commas</extracomment>
        <translation>Запись идёт на имеющиеся адаптеры кабелей программирования: %1. Берутся только USB-последовательные адаптеры известных программе кабелей; любой другой порт добавьте через --port.</translation>
    </message>
    <message id="8461">
        <source>No USB serial adapter of a programming cable is present (other serial ports are left alone). Plug in the cable, or name the port with --port.</source>
        <translation>Нет ни одного USB-последовательного адаптера кабеля программирования (другие последовательные порты не затрагиваются). Подключите кабель или укажите порт через --port.</translation>
    </message>
    <message id="8462">
        <source>%1 (cable adapter)</source>
        <extracomment>%1: the USB vendor:product; marks an adapter of a programming cable in the port lists</extracomment>
        <translation>%1 (адаптер кабеля)</translation>
    </message>
    <message id="8503">
        <source>Compare &amp;With...</source>
        <extracomment>A File menu entry: opens another radio file side by side with this one. &amp; marks the access key, unique in its menu.</extracomment>
        <translation>Сра&amp;внить с...</translation>
    </message>
    <message id="8504">
        <source>Compare with %1</source>
        <extracomment>Title of the compare window: %1 the file compared with</extracomment>
        <translation>Сравнение с %1</translation>
    </message>
    <message id="8505">
        <source>This radio</source>
        <extracomment>Heading of the left half of the compare window: the open document</extracomment>
        <translation>Эта радиостанция</translation>
    </message>
    <message id="8506">
        <source>Compared</source>
        <extracomment>Heading of the right half of the compare window: the radio file compared with</extracomment>
        <translation>Сравниваемая</translation>
    </message>
    <message id="8507">
        <source>&amp;Hide unchanged channels</source>
        <extracomment>Check box of the compare window. &amp; marks the access key, unique in the window.</extracomment>
        <translation>Скр&amp;ыть неизменённые каналы</translation>
    </message>
    <message id="8508">
        <source>&amp;Next Difference</source>
        <extracomment>Button of the compare window (F8). &amp; marks the access key, unique in the window.</extracomment>
        <translation>Следующее &amp;отличие</translation>
    </message>
    <message id="8509">
        <source>&amp;Previous Difference</source>
        <extracomment>Button of the compare window (Shift+F8). &amp; marks the access key, unique in the window.</extracomment>
        <translation>Предыдущее от&amp;личие</translation>
    </message>
    <message id="8510">
        <source>&amp;Copy Channels to This Side</source>
        <extracomment>Button of the compare window: the selected channels of the compared radio replace those of this radio. &amp; marks the access key.</extracomment>
        <translation>Копировать каналы на &amp;эту сторону</translation>
    </message>
    <message id="8511">
        <source>Copy &amp;Section to This Side</source>
        <extracomment>Button of the compare window: a settings section of the compared radio replaces this radio's. &amp; marks the access key.</extracomment>
        <translation>Копировать раз&amp;дел на эту сторону</translation>
    </message>
    <message id="8512">
        <source>Copy from Compared Radio</source>
        <extracomment>Name of the undo step of a copy in the compare window</extracomment>
        <translation>Копирование из сравниваемой радиостанции</translation>
    </message>
    <message id="8513">
        <source>%1: same</source>
        <extracomment>What a screen reader says of a channel row of the compare window that is the same on both sides: %1 Channel 5</extracomment>
        <translation>%1: так же</translation>
    </message>
    <message id="8514">
        <source>The two radios are the same.</source>
        <extracomment>Status line of the compare window</extracomment>
        <translation>Обе радиостанции одинаковы.</translation>
    </message>
    <message id="8515">
        <source>Channels that differ: %1, settings sections that differ: %2</source>
        <extracomment>Status line of the compare window</extracomment>
        <translation>Различающихся каналов: %1, разделов настроек: %2</translation>
    </message>
    <message id="8516">
        <source>%1 cannot be compared: %2</source>
        <extracomment>Message: %1 the file, %2 why</extracomment>
        <translation>%1 нельзя сравнить: %2</translation>
    </message>
    <message id="8517">
        <source>Channels side by side</source>
        <extracomment>Accessible name of the channel table of the compare window</extracomment>
        <translation>Каналы рядом</translation>
    </message>
    <message id="8518">
        <source>Settings that differ</source>
        <extracomment>Accessible name and heading of the settings list of the compare window</extracomment>
        <translation>Различающиеся настройки</translation>
    </message>
    <message id="8519">
        <source>Setting</source>
        <extracomment>Column heading of the settings list of the compare window</extracomment>
        <translation>Настройка</translation>
    </message>
    <message id="8520">
        <source>Radio files (*.dat *.yaml *.yml);;All files (*)</source>
        <extracomment>File type filter of Compare With</extracomment>
        <translation>Файлы радиостанций (*.dat *.yaml *.yml);;Все файлы (*)</translation>
    </message>
    <message id="8521">
        <source>≠ marks a value that differs.</source>
        <extracomment>Note under the channel table of the compare window</extracomment>
        <translation>≠ отмечает различающееся значение.</translation>
    </message>
    <message id="8601">
        <source>ScanMode</source>
        <extracomment>The caption of the optional feature that chooses how the radio scans (time or carrier operated).</extracomment>
        <translation>Режим сканирования</translation>
    </message>
    <message id="9300">
        <source>--lang %1: no such language. The languages present: %2.</source>
        <extracomment>%1 is the code the user typed; %2 lists every language as "code (name)"</extracomment>
        <translation>--lang %1: такого языка нет. Доступные языки: %2.</translation>
    </message>
    <message id="8651">
        <source>AllChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Все каналы</translation>
    </message>
    <message id="8652">
        <source>FromChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>С канала</translation>
    </message>
    <message id="8653">
        <source>ToChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>До канала</translation>
    </message>
    <message id="8654">
        <source>InceptFreq(Mhz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Начальная частота (МГц)</translation>
    </message>
    <message id="8655">
        <source>RXStep(KHz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Шаг RX (кГц)</translation>
    </message>
    <message id="8656">
        <source>TXStep(KHz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Шаг TX (кГц)</translation>
    </message>
    <message id="8657">
        <source>Offset Freq(Mhz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Сдвиг (МГц)</translation>
    </message>
    <message id="9500">
        <source>Compare with &amp;Radio on the Cable...</source>
        <extracomment>File menu: reads the radio on the programming cable and compares it with the open radio</extracomment>
        <translation>Сравнить с радиостанцией на ка&amp;беле...</translation>
    </message>
    <message id="9501">
        <source>Reading the radio to compare</source>
        <extracomment>Title of the progress window while the radio is read for a comparison</extracomment>
        <translation>Чтение радиостанции для сравнения</translation>
    </message>
    <message id="9502">
        <source>Radio on COM%1</source>
        <extracomment>The compared side when it is the radio read on the cable; %1 is the port number</extracomment>
        <translation>Радиостанция на COM%1</translation>
    </message>
    <message id="9100">
        <source>A part of this program is missing: %1. Reinstall the program.</source>
        <extracomment>%1 is the path of a module file of the program</extracomment>
        <translation>Отсутствует часть программы: %1. Переустановите программу.</translation>
    </message>
    <message id="9101">
        <source>A part of this program cannot be loaded: %1 (%2). Reinstall the program.</source>
        <extracomment>%1 is the path of a module file, %2 the system's reason</extracomment>
        <translation>Не удаётся загрузить часть программы: %1 (%2). Переустановите программу.</translation>
    </message>
    <message id="9102">
        <source>The text holds more than %1 values; a radio text holds far fewer.</source>
        <extracomment>aliases in the text count each time they are used</extracomment>
        <translation>Текст содержит более %1 значений; текст радиостанции содержит гораздо меньше.</translation>
    </message>
    <message id="9301">
        <source>this line is indented differently from the keys beside it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>отступ этой строки не совпадает с отступом соседних ключей</translation>
    </message>
    <message id="9302">
        <source>this line is indented differently from the list entries beside it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>отступ этой строки не совпадает с отступом соседних элементов списка</translation>
    </message>
    <message id="9303">
        <source>a "{" is not closed by a "}"</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>фигурная скобка «{» не закрыта скобкой «}»</translation>
    </message>
    <message id="9304">
        <source>a "[" is not closed by a "]"</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>квадратная скобка «[» не закрыта скобкой «]»</translation>
    </message>
    <message id="9305">
        <source>a ":" where no key can begin: a key indented too far, or a value with ": " in it that needs quotes</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>двоеточие там, где не может начинаться ключ: ключ с лишним отступом или значение с «: », которое нужно взять в кавычки</translation>
    </message>
    <message id="9306">
        <source>a list entry ("- ") where a key was expected</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>элемент списка («- ») там, где ожидался ключ</translation>
    </message>
    <message id="9307">
        <source>a "]" or "}" that closes nothing</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>скобка «]» или «}», которая ничего не закрывает</translation>
    </message>
    <message id="9308">
        <source>an unknown escape in a double-quoted value: write a backslash as \\ or use single quotes</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>неизвестная escape-последовательность в значении в двойных кавычках: запишите обратную косую черту как \\ или возьмите значение в одинарные кавычки</translation>
    </message>
    <message id="9309">
        <source>a quoted value is not closed</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>значение в кавычках не закрыто</translation>
    </message>
    <message id="9310">
        <source>an alias (*name) names no anchor (&amp;name) before it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>псевдоним (*имя) не ссылается ни на один якорь (&amp;имя) перед ним</translation>
    </message>
    <message id="9311">
        <source>the text is not valid YAML here</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>здесь текст не является допустимым YAML</translation>
    </message>
    <message id="9200">
        <source>Joining a group would not help: only %1 may open it. A udev rule's "uaccess" tag would not help either: it gives access only to the user at this computer's own screen and keyboard, and this user is logged in from elsewhere. Ask the administrator to give the adapter a group this user may join, for example with a udev rule that sets GROUP="dialout", MODE="0660".</source>
        <extracomment>%1 is filled in when the text is shown: keep it. Keep GROUP="dialout", MODE="0660" as it stands: it is what the administrator writes in the rule.</extracomment>
        <translation>Вступление в группу не поможет: открыть его может только %1. Правило udev с меткой «uaccess» тоже не поможет: оно даёт доступ только пользователю, работающему за экраном и клавиатурой этого компьютера, а этот пользователь вошёл в систему удалённо. Попросите администратора назначить адаптеру группу, в которую может вступить этот пользователь, например правилом udev, задающим GROUP="dialout", MODE="0660".</translation>
    </message>
</context>
</TS>
