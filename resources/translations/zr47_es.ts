<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="1001">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="1002">
        <source>&amp;New</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message id="1003">
        <source>&amp;Open</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message id="1004">
        <source>&amp;Save</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message id="1005">
        <source>Save &amp;As</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Guardar &amp;como</translation>
    </message>
    <message id="1006">
        <source>&amp;Print</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Impri&amp;mir</translation>
    </message>
    <message id="1007">
        <source>Print Pre&amp;view</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message id="1008">
        <source>E&amp;xit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message id="1012">
        <source>&amp;Channel Information</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Información de canales</translation>
    </message>
    <message id="1013">
        <source>&amp;Optional Features</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Funciones opcionales</translation>
    </message>
    <message id="1014">
        <source>&amp;Key Assignment</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Asignación de teclas</translation>
    </message>
    <message id="1020">
        <source>&amp;Program</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Programa</translation>
    </message>
    <message id="1021">
        <source>&amp;Read from Radio</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Leer de la radio</translation>
    </message>
    <message id="1022">
        <source>&amp;Write to Radio</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Escribir en la radio</translation>
    </message>
    <message id="1023">
        <source>&amp;Test Mode</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Modo de &amp;prueba</translation>
    </message>
    <message id="1027">
        <source>&amp;Setup</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Con&amp;figuración</translation>
    </message>
    <message id="1028">
        <source>&amp;Communication Port</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Puerto de &amp;comunicación</translation>
    </message>
    <message id="1029">
        <source>&amp;Language Setup</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Idioma</translation>
    </message>
    <message id="1040">
        <source>&amp;Clone</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Clonar</translation>
    </message>
    <message id="1041">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="1043">
        <source>&amp;About...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message id="1100">
        <source>Channel Information</source>
        <extracomment>Window title.</extracomment>
        <translation>Información de canales</translation>
    </message>
    <message id="1102">
        <source>Key Assignment</source>
        <extracomment>Window title.</extracomment>
        <translation>Asignación de teclas</translation>
    </message>
    <message id="1112">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="1113">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="1114">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="1115">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="1116">
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message id="1117">
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message id="1118">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="1120">
        <source>CH.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Can.</translation>
    </message>
    <message id="1121">
        <source>Rx Freq</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Frec. RX</translation>
    </message>
    <message id="1122">
        <source>Tx Freq</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Frec. TX</translation>
    </message>
    <message id="1123">
        <source>Dec.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Dec.</translation>
    </message>
    <message id="1124">
        <source>Enc.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Cod.</translation>
    </message>
    <message id="1127">
        <source>TX Power</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Potencia TX</translation>
    </message>
    <message id="1128">
        <source>W/N</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>A/E</translation>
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
        <translation>Escaneo</translation>
    </message>
    <message id="1135">
        <source>&amp;Close</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message id="1137">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="1145">
        <source>Wide</source>
        <translation>Ancha</translation>
    </message>
    <message id="1146">
        <source>Narrow</source>
        <translation>Estrecha</translation>
    </message>
    <message id="1147">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="1148">
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message id="1149">
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message id="1150">
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message id="1151">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="1152">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="1156">
        <source>&amp;OK</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message id="1157">
        <source>&amp;Cancel</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message id="1161">
        <source>SQ Level</source>
        <translation>Nivel de squelch</translation>
    </message>
    <message id="1163">
        <source>Voice Announce</source>
        <translation>Anuncio por voz</translation>
    </message>
    <message id="1164">
        <source>Battery Save</source>
        <translation>Ahorro de batería</translation>
    </message>
    <message id="1165">
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message id="1171">
        <source>VOX</source>
        <extracomment>Window title. VOX stays as written.</extracomment>
        <translation>VOX</translation>
    </message>
    <message id="1173">
        <source>VOX Gain Level</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>Ganancia VOX</translation>
    </message>
    <message id="1174">
        <source>VOX Delay Time[s]</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>Retardo VOX [s]</translation>
    </message>
    <message id="1177">
        <source>VOX inhibit on Receive</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>Bloquear VOX al recibir</translation>
    </message>
    <message id="1178">
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message id="1181">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="1182">
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message id="1183">
        <source>English</source>
        <extracomment>The name of this language in itself, as the Language menu and --help list it: Deutsch, Español, Русский.</extracomment>
        <translation>Español</translation>
    </message>
    <message id="1195">
        <source>Scan</source>
        <translation>Escaneo</translation>
    </message>
    <message id="1244">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="1245">
        <source>Test Frequency</source>
        <translation>Frecuencia de prueba</translation>
    </message>
    <message id="1246">
        <source>Read data from radio</source>
        <translation>Leer datos de la radio</translation>
    </message>
    <message id="1247">
        <source>Write data to radio</source>
        <translation>Escribir datos en la radio</translation>
    </message>
    <message id="1248">
        <source>Communication Port</source>
        <extracomment>Window title.</extracomment>
        <translation>Puerto de comunicación</translation>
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
        <translation>RF potencia alta</translation>
    </message>
    <message id="1269">
        <source>RF Low Power</source>
        <translation>RF potencia baja</translation>
    </message>
    <message id="1271">
        <source>Max Deviation</source>
        <translation>Desviación máx.</translation>
    </message>
    <message id="1319">
        <source>Incorrect File Type.</source>
        <translation>Tipo de archivo incorrecto.</translation>
    </message>
    <message id="1320">
        <source>File has been modified, save it now?</source>
        <translation>El archivo ha sido modificado. ¿Guardarlo ahora?</translation>
    </message>
    <message id="1321">
        <source>Frequency is out of range.</source>
        <translation>La frecuencia está fuera de rango.</translation>
    </message>
    <message id="1322">
        <source>All data will be cleared.</source>
        <translation>Se borrarán todos los datos.</translation>
    </message>
    <message id="1325">
        <source>PassWord:</source>
        <translation>Contraseña:</translation>
    </message>
    <message id="1328">
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message id="1329">
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message id="1330">
        <source>Completion percentage</source>
        <translation>Porcentaje completado</translation>
    </message>
    <message id="1331">
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Compruebe la conexión. ¿Reintentar o cancelar?</translation>
    </message>
    <message id="1332">
        <source>Reading completed!</source>
        <translation>¡Lectura completada!</translation>
    </message>
    <message id="1333">
        <source>Writing completed!</source>
        <translation>¡Escritura completada!</translation>
    </message>
    <message id="1335">
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message id="1336">
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message id="1337">
        <source>Released</source>
        <translation>Publicado</translation>
    </message>
    <message id="1338">
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message id="1339">
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message id="1346">
        <source>Batch ChannelEdit</source>
        <translation>Edición de canales por lotes</translation>
    </message>
    <message id="1347">
        <source>&amp;Apply</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>Apl&amp;icar</translation>
    </message>
    <message id="1348">
        <source>&amp;Close</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message id="1349">
        <source>Name</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message id="1351">
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message id="1352">
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message id="1353">
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message id="1354">
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message id="1355">
        <source>Freq</source>
        <translation>Frec.</translation>
    </message>
    <message id="1356">
        <source>Incept</source>
        <extracomment>The start of a range.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message id="1357">
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message id="1358">
        <source>ASC</source>
        <translation>Ascendente</translation>
    </message>
    <message id="1359">
        <source>DESC</source>
        <translation>Descendente</translation>
    </message>
    <message id="1360">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="1361">
        <source>Offset Freq</source>
        <translation>Desplazamiento</translation>
    </message>
    <message id="1362">
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message id="1363">
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message id="1364">
        <source>DECODE</source>
        <translation>Tono RX</translation>
    </message>
    <message id="1365">
        <source>ENCODE</source>
        <translation>Tono TX</translation>
    </message>
    <message id="1366">
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message id="1367">
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message id="1368">
        <source>Model Information</source>
        <extracomment>Window title.</extracomment>
        <translation>Información del modelo</translation>
    </message>
    <message id="1369">
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message id="1370">
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message id="1371">
        <source>Optional Features</source>
        <extracomment>Window title.</extracomment>
        <translation>Funciones opcionales</translation>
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
        <translation>Compansor</translation>
    </message>
    <message id="1385">
        <source>Scramble</source>
        <translation>Codificación</translation>
    </message>
    <message id="1386">
        <source>TOT</source>
        <extracomment>TOT stays as written.</extracomment>
        <translation>TOT</translation>
    </message>
    <message id="1387">
        <source>s</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>s</translation>
    </message>
    <message id="1388">
        <source>m</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>min</translation>
    </message>
    <message id="1390">
        <source>APO[H]</source>
        <extracomment>APO stays as written.</extracomment>
        <translation>APO[h]</translation>
    </message>
    <message id="1391">
        <source>Channel Dis.</source>
        <translation>Pantalla de canal</translation>
    </message>
    <message id="1392">
        <source>Time Operation</source>
        <translation>Por tiempo</translation>
    </message>
    <message id="1393">
        <source>Carrier Operation</source>
        <translation>Por portadora</translation>
    </message>
    <message id="1394">
        <source>H</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>h</translation>
    </message>
    <message id="1398">
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message id="1399">
        <source>Mid</source>
        <translation>Media</translation>
    </message>
    <message id="1400">
        <source>CH Up</source>
        <translation>Canal +</translation>
    </message>
    <message id="1401">
        <source>CH Down</source>
        <translation>Canal -</translation>
    </message>
    <message id="1402">
        <source>CH Del</source>
        <translation>Borrar canal</translation>
    </message>
    <message id="1403">
        <source>Test Mode</source>
        <extracomment>Window title.</extracomment>
        <translation>Modo de prueba</translation>
    </message>
    <message id="1404">
        <source>Tuning Items</source>
        <translation>Puntos de ajuste</translation>
    </message>
    <message id="1405">
        <source>RF Mid Power</source>
        <translation>RF potencia media</translation>
    </message>
    <message id="1406">
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message id="1407">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="1408">
        <source>&amp;Run</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>E&amp;jecutar</translation>
    </message>
    <message id="1450">
        <source>FM Radio</source>
        <translation>Radio FM</translation>
    </message>
    <message id="1456">
        <source>FlashLight</source>
        <translation>Linterna</translation>
    </message>
    <message id="1468">
        <source>Current</source>
        <translation>Actual</translation>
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
        <translation>Tensión de batería</translation>
    </message>
    <message id="1487">
        <source>Channel-No.</source>
        <translation>N.º de canal</translation>
    </message>
    <message id="1499">
        <source>Work Mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message id="1500">
        <source>PowOn Dis.</source>
        <translation>Pantalla al encender</translation>
    </message>
    <message id="1543">
        <source>Change A/B Freq</source>
        <translation>Cambiar frec. A/B</translation>
    </message>
    <message id="1544">
        <source>PowOn Password</source>
        <translation>Contraseña de encendido</translation>
    </message>
    <message id="1545">
        <source>Dis. Information</source>
        <translation>Información en pantalla</translation>
    </message>
    <message id="1604">
        <source>Nonstandard CTS/DCS</source>
        <extracomment>DCS, CTS stay as written.</extracomment>
        <translation>CTS/DCS no estándar</translation>
    </message>
    <message id="1605">
        <source>Nonstandard CTS/DCS is invalid,Please set Nonstandard CTS/DCS</source>
        <extracomment>DCS, CTS stay as written.</extracomment>
        <translation>El CTS/DCS no estándar no es válido. Configure el CTS/DCS no estándar.</translation>
    </message>
    <message id="1606">
        <source>Do you wish to continue?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message id="1607">
        <source>Cannot Open Communication Port.</source>
        <translation>No se puede abrir el puerto de comunicación.</translation>
    </message>
    <message id="1608">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="5001">
        <source>No serial device for COM%1.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. COM stays as written.</extracomment>
        <translation>No hay dispositivo serie para COM%1.</translation>
    </message>
    <message id="5002">
        <source>The radio on %1 does not answer.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La radio en %1 no responde.</translation>
    </message>
    <message id="5003">
        <source>Export P&amp;DF...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Exportar P&amp;DF...</translation>
    </message>
    <message id="5004">
        <source>The PDF file could not be written.</source>
        <translation>No se pudo escribir el archivo PDF.</translation>
    </message>
    <message id="5100">
        <source>Scan Add Delete</source>
        <translation>Añadir/quitar del escaneo</translation>
    </message>
    <message id="5101">
        <source>%1: unknown key</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: clave desconocida</translation>
    </message>
    <message id="5102">
        <source>%1: "%2" is not an entry of its list</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» no es una entrada de su lista</translation>
    </message>
    <message id="5103">
        <source>%1: the value must be on or off</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: el valor debe ser on u off</translation>
    </message>
    <message id="5104">
        <source>%1: "%2" cannot be typed into this box</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» no se puede escribir en este campo</translation>
    </message>
    <message id="5105">
        <source>%1: "%2" is not a valid value</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» no es un valor válido</translation>
    </message>
    <message id="5106">
        <source>User CTCSS frequencies</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>Frecuencias CTCSS propias</translation>
    </message>
    <message id="5107">
        <source>User DCS codes</source>
        <extracomment>DCS stays as written.</extracomment>
        <translation>Códigos DCS propios</translation>
    </message>
    <message id="5151">
        <source>Not a regular file: a data file can only replace a regular file.</source>
        <translation>No es un archivo normal: un archivo de datos solo puede reemplazar un archivo normal.</translation>
    </message>
    <message id="5152">
        <source>Programmed channels outside the radio's bands (%2): %1. They will be written to the radio as empty channels.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Canales programados fuera de las bandas de la radio (%2): %1. Se escribirán en la radio como canales vacíos.</translation>
    </message>
    <message id="5153">
        <source>Nothing was written to the radio. Add --force to write anyway.</source>
        <translation>No se escribió nada en la radio. Añada --force para escribir de todos modos.</translation>
    </message>
    <message id="5154">
        <source>Stopped: the session with the radio was cancelled.</source>
        <translation>Detenido: se canceló la sesión con la radio.</translation>
    </message>
    <message id="5300">
        <source>Data slider</source>
        <translation>Control deslizante de datos</translation>
    </message>
    <message id="5301">
        <source>Data up-down</source>
        <translation>Datos arriba/abajo</translation>
    </message>
    <message id="5500">
        <source>&amp;Edit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message id="5501">
        <source>&amp;Undo</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message id="5502">
        <source>&amp;Redo</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Rehacer</translation>
    </message>
    <message id="5503">
        <source>Cu&amp;t</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Cor&amp;tar</translation>
    </message>
    <message id="5504">
        <source>&amp;Copy</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message id="5505">
        <source>&amp;Paste</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Pegar</translation>
    </message>
    <message id="5506">
        <source>Select &amp;All</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message id="5507">
        <source>&amp;Import CSV...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message id="5508">
        <source>&amp;Export CSV...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message id="5509">
        <source>Recent &amp;Files</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message id="5510">
        <source>&amp;Undo %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message id="5511">
        <source>&amp;Redo %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message id="5512">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="5513">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="5520">
        <source>Edit</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Editar</translation>
    </message>
    <message id="5521">
        <source>Edit channel %1 %2</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Editar canal %1 %2</translation>
    </message>
    <message id="5522">
        <source>Move channel %1 up</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Subir canal %1</translation>
    </message>
    <message id="5523">
        <source>Move channel %1 down</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Bajar canal %1</translation>
    </message>
    <message id="5524">
        <source>Delete channel %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Borrar canal %1</translation>
    </message>
    <message id="5525">
        <source>Paste</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Pegar</translation>
    </message>
    <message id="5526">
        <source>Cut</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Cortar</translation>
    </message>
    <message id="5527">
        <source>Read from radio</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Leer de la radio</translation>
    </message>
    <message id="5528">
        <source>Import CSV</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Importar CSV</translation>
    </message>
    <message id="5531">
        <source>Channel %1 %2 "%3": %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Canal %1 %2 «%3»: %4</translation>
    </message>
    <message id="5532">
        <source>outside the band</source>
        <translation>fuera de la banda</translation>
    </message>
    <message id="5533">
        <source>not a frequency</source>
        <translation>no es una frecuencia</translation>
    </message>
    <message id="5534">
        <source>not one of the choices</source>
        <translation>no es una de las opciones</translation>
    </message>
    <message id="5535">
        <source>user tone not set</source>
        <translation>tono propio no definido</translation>
    </message>
    <message id="5536">
        <source>the channel has no Rx Freq</source>
        <translation>el canal no tiene Frec. RX</translation>
    </message>
    <message id="5540">
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message id="5542">
        <source>The file has no header line of a channel list.</source>
        <translation>El archivo no tiene una línea de cabecera de lista de canales.</translation>
    </message>
    <message id="5544">
        <source>The header names the %1 column twice.</source>
        <extracomment>Column heading of a table: keep it short. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La cabecera nombra la columna %1 dos veces.</translation>
    </message>
    <message id="5547">
        <source>The file was not imported: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El archivo no se importó: %1</translation>
    </message>
    <message id="5549">
        <source>not a channel 1..128</source>
        <translation>no es un canal 1..128</translation>
    </message>
    <message id="5550">
        <source>the channel is already on line %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>el canal ya está en la línea %1</translation>
    </message>
    <message id="5551">
        <source>not a value this column takes</source>
        <translation>no es un valor que admita esta columna</translation>
    </message>
    <message id="5553">
        <source>%1 channels imported.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 canales importados.</translation>
    </message>
    <message id="5554">
        <source>%1 channels imported. These fields were not taken:</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 canales importados. Estos campos no se tomaron:</translation>
    </message>
    <message id="5555">
        <source>%1 channels exported.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 canales exportados.</translation>
    </message>
    <message id="5560">
        <source>%1 no longer exists; it was removed from the recent files.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 ya no existe; se quitó de los archivos recientes.</translation>
    </message>
    <message id="5561">
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message id="5562">
        <source>Import CSV</source>
        <extracomment>Window title.</extracomment>
        <translation>Importar CSV</translation>
    </message>
    <message id="5563">
        <source>Export CSV</source>
        <extracomment>Window title.</extracomment>
        <translation>Exportar CSV</translation>
    </message>
    <message id="5600">
        <source>Channel %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Canal %1</translation>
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
        <translation>Modo de tono</translation>
    </message>
    <message id="5605">
        <source>Power-on message</source>
        <translation>Mensaje de encendido</translation>
    </message>
    <message id="5606">
        <source>Power-on password digits</source>
        <translation>Dígitos de la contraseña de encendido</translation>
    </message>
    <message id="5610">
        <source>&amp;Verify after writing</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Verificar tras escribir</translation>
    </message>
    <message id="5611">
        <source>Verify: the radio holds every byte that was written.</source>
        <translation>Verificación: la radio contiene cada byte escrito.</translation>
    </message>
    <message id="5612">
        <source>Verify: the radio holds other data than was written:</source>
        <translation>Verificación: la radio contiene datos distintos de los escritos:</translation>
    </message>
    <message id="5613">
        <source>Verifying</source>
        <extracomment>Window title.</extracomment>
        <translation>Verificando</translation>
    </message>
    <message id="5614">
        <source>Verify could not read the radio back; what it holds is not known.</source>
        <translation>La verificación no pudo releer la radio; no se sabe qué contiene.</translation>
    </message>
    <message id="5620">
        <source>Against what the radio held after the last read or verified write, this write changes:</source>
        <translation>Respecto a lo que contenía la radio tras la última lectura o escritura verificada, esta escritura cambia:</translation>
    </message>
    <message id="5621">
        <source>Nothing was read from the radio yet, so what this write changes is not known.</source>
        <translation>Aún no se ha leído nada de la radio, así que no se sabe qué cambia esta escritura.</translation>
    </message>
    <message id="5622">
        <source>Against what the radio held after the last read or verified write, this write changes nothing.</source>
        <translation>Respecto a lo que contenía la radio tras la última lectura o escritura verificada, esta escritura no cambia nada.</translation>
    </message>
    <message id="5630">
        <source>The backup of this read could not be saved: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>No se pudo guardar la copia de seguridad de esta lectura: %1</translation>
    </message>
    <message id="5631">
        <source>Open &amp;Backup...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Abrir copia de seg&amp;uridad...</translation>
    </message>
    <message id="5632">
        <source>Open Backup</source>
        <extracomment>Window title.</extracomment>
        <translation>Abrir copia de seguridad</translation>
    </message>
    <message id="5633">
        <source>Date</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message id="5634">
        <source>Time</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Hora</translation>
    </message>
    <message id="5635">
        <source>No backups yet: every completed read from the radio is kept here.</source>
        <translation>Aún no hay copias de seguridad: aquí se guarda cada lectura completa de la radio.</translation>
    </message>
    <message id="5640">
        <source>%1: permission denied (owner %2, group %3, mode %4).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: permiso denegado (propietario %2, grupo %3, modo %4).</translation>
    </message>
    <message id="5642">
        <source>%1 is busy: %2 holds it. Close that program and try again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 está ocupado: lo tiene %2. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message id="5643">
        <source>%1 does not exist: the adapter is not plugged in, or the system did not take it. Plug the programming cable in (or unplug it and plug it in again) and see what the system saw with "sudo dmesg | tail"; "zr47ctl ports" lists the serial devices present.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 no existe: el adaptador no está conectado o el sistema no lo reconoció. Conecte el cable de programación (o desconéctelo y vuelva a conectarlo) y vea lo que detectó el sistema con «sudo dmesg | tail»; «zr47ctl ports» lista los dispositivos serie presentes.</translation>
    </message>
    <message id="5650">
        <source>Device</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Dispositivo</translation>
    </message>
    <message id="5651">
        <source>Description</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Descripción</translation>
    </message>
    <message id="5653">
        <source>USB vendor:product</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>USB fabricante:producto</translation>
    </message>
    <message id="5654">
        <source>Serial number</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Número de serie</translation>
    </message>
    <message id="5660">
        <source>Port</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Puerto</translation>
    </message>
    <message id="5661">
        <source>Result</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message id="5662">
        <source>Verify</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Verificación</translation>
    </message>
    <message id="5663">
        <source>written</source>
        <translation>escrito</translation>
    </message>
    <message id="5664">
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message id="5665">
        <source>clean</source>
        <translation>correcto</translation>
    </message>
    <message id="5666">
        <source>differs: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>difiere: %1</translation>
    </message>
    <message id="5667">
        <source>not run</source>
        <translation>no ejecutado</translation>
    </message>
    <message id="5668">
        <source>The write failed on: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La escritura falló en: %1</translation>
    </message>
    <message id="5669">
        <source>The radio on %1 holds other data than was written.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La radio en %1 contiene datos distintos de los escritos.</translation>
    </message>
    <message id="5700">
        <source>Members of the group %1 may open it: run "sudo usermod -aG %1 $USER", then log out and in again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Los miembros del grupo %1 pueden abrirlo: ejecute «sudo usermod -aG %1 $USER» y luego cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message id="5701">
        <source>This user joined the group %1 after logging in: log out and in again so that it takes effect.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Este usuario se unió al grupo %1 después de iniciar sesión: cierre la sesión y vuelva a entrar para que surta efecto.</translation>
    </message>
    <message id="5702">
        <source>The cable rule %1 is installed but has not reached this adapter yet: unplug the adapter and plug it in again. The rule gives access to the user logged in at this computer.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La regla del cable %1 está instalada pero aún no ha llegado a este adaptador: desconecte el adaptador y vuelva a conectarlo. La regla da acceso al usuario que ha iniciado sesión en este ordenador.</translation>
    </message>
    <message id="5703">
        <source>Joining a group would not help: only %1 may open it. Install the cable rule %2 (the zr47 package installs it), then unplug the adapter and plug it in again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Unirse a un grupo no ayudaría: solo %1 puede abrirlo. Instale la regla del cable %2 (el paquete zr47 la instala) y luego desconecte el adaptador y vuelva a conectarlo.</translation>
    </message>
    <message id="5704">
        <source>Joining a group would not help: only %1 may open it. Ask the administrator to give this user access, for example with a udev rule that tags the adapter "uaccess".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Unirse a un grupo no ayudaría: solo %1 puede abrirlo. Pida al administrador que dé acceso a este usuario, por ejemplo con una regla udev que marque el adaptador con «uaccess».</translation>
    </message>
    <message id="5705">
        <source>%1 is busy: another program holds it. Usually that is ModemManager, which probes a newly plugged adapter for a few seconds (wait and try again; the cable rule tells it to leave cables alone), or brltty, which takes some USB serial adapters for braille displays (remove it with "sudo apt remove brltty" if no braille display is used).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 está ocupado: otro programa lo tiene. Suele ser ModemManager, que sondea durante unos segundos un adaptador recién conectado (espere y vuelva a intentarlo; la regla del cable le indica que deje los cables en paz), o brltty, que toma algunos adaptadores USB serie para líneas braille (quítelo con «sudo apt remove brltty» si no usa una línea braille).</translation>
    </message>
    <message id="5706">
        <source>%1 is busy: another program holds it, most likely %2, which is running now. ModemManager probes a newly plugged adapter for a few seconds (wait and try again; the cable rule tells it to leave cables alone); brltty takes some USB serial adapters for braille displays (remove it with "sudo apt remove brltty" if no braille display is used).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 está ocupado: otro programa lo tiene, probablemente %2, que está en ejecución. ModemManager sondea durante unos segundos un adaptador recién conectado (espere y vuelva a intentarlo; la regla del cable le indica que deje los cables en paz); brltty toma algunos adaptadores USB serie para líneas braille (quítelo con «sudo apt remove brltty» si no usa una línea braille).</translation>
    </message>
    <message id="5707">
        <source>%1 disappeared during the session: the adapter was unplugged or lost power. Plug it in again, then try again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 desapareció durante la sesión: el adaptador se desconectó o se quedó sin alimentación. Conéctelo de nuevo y vuelva a intentarlo.</translation>
    </message>
    <message id="5708">
        <source>No serial device is present. Plug in the programming cable; "sudo dmesg | tail" shows whether the system saw it.</source>
        <translation>No hay ningún dispositivo serie. Conecte el cable de programación; «sudo dmesg | tail» muestra si el sistema lo detectó.</translation>
    </message>
    <message id="5709">
        <source>ready</source>
        <translation>listo</translation>
    </message>
    <message id="5710">
        <source>Port</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Puerto</translation>
    </message>
    <message id="5711">
        <source>Status</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Estado</translation>
    </message>
    <message id="5712">
        <source>Stable name</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>Nombre estable</translation>
    </message>
    <message id="5713">
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message id="5714">
        <source>no permission</source>
        <translation>sin permiso</translation>
    </message>
    <message id="5715">
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message id="5716">
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message id="5717">
        <source>not a device</source>
        <extracomment>A port's status in the port list: the path is no character device.</extracomment>
        <translation>no es un dispositivo</translation>
    </message>
    <message id="5718">
        <source>%1 is not a serial device (it is a regular file, a folder or another kind of file): give the programming cable's device, for example /dev/ttyUSB0; "zr47ctl ports" lists the serial devices present.</source>
        <extracomment>%1 is the path given for the port.</extracomment>
        <translation>%1 no es un dispositivo serie (es un archivo normal, una carpeta u otro tipo de archivo): indique el dispositivo del cable de programación, por ejemplo /dev/ttyUSB0; «zr47ctl ports» lista los dispositivos serie presentes.</translation>
    </message>
    <message id="5800">
        <source>Model</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Modelo</translation>
    </message>
    <message id="5900">
        <source>The PDF file was written:
%1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Se escribió el archivo PDF:
%1</translation>
    </message>
    <message id="5901">
        <source>The radio on %1 stopped answering. It has been taken out of test mode; the value last stored is kept.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La radio en %1 dejó de responder. Se ha sacado del modo de prueba; se conserva el último valor guardado.</translation>
    </message>
    <message id="5902">
        <source>The radio on %1 stopped answering and could not be taken out of test mode. Switch the radio off and on again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La radio en %1 dejó de responder y no se pudo sacar del modo de prueba. Apague la radio y vuelva a encenderla.</translation>
    </message>
    <message id="5903">
        <source>&amp;Clear List</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message id="5904">
        <source>&amp;Batch ChannelEdit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Edición de canales por &amp;lotes</translation>
    </message>
    <message id="5905">
        <source>&amp;Nonstandard CTS/DCS</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu. DCS, CTS stay as written.</extracomment>
        <translation>CTS/DCS &amp;no estándar</translation>
    </message>
    <message id="5906">
        <source>&amp;Model Information</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Información del &amp;modelo</translation>
    </message>
    <message id="5909">
        <source>Channels whose TX frequency lies outside the bands: %1. They will transmit on their RX frequency.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Canales cuya frecuencia TX está fuera de las bandas: %1. Transmitirán en su frecuencia RX.</translation>
    </message>
    <message id="5910">
        <source>Cl&amp;ose</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message id="5950">
        <source>Export as &amp;Text...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Exportar como &amp;texto...</translation>
    </message>
    <message id="5951">
        <source>I&amp;mport Text...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Im&amp;portar texto...</translation>
    </message>
    <message id="5952">
        <source>Import Text</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Importar texto</translation>
    </message>
    <message id="5953">
        <source>YAML Files (*.yaml *.yml)</source>
        <translation>Archivos YAML (*.yaml *.yml)</translation>
    </message>
    <message id="5954">
        <source>ZR47 radio: the values in the English words of the program, the comments
in the language chosen. A key or channel left out keeps the bytes of the
image it is applied onto.</source>
        <extracomment>The comment lines at the head of an exported radio text (keep each line under 78 characters).</extracomment>
        <translation>Radio ZR47: los valores en las palabras inglesas del programa, los comentarios
en el idioma elegido. Una clave o un canal omitido conserva los bytes de la
imagen sobre la que se aplica.</translation>
    </message>
    <message id="5955">
        <source>Line %1, column %2: %3</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message id="5956">
        <source>%1: given twice, first on line %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: indicado dos veces, primero en la línea %2</translation>
    </message>
    <message id="5957">
        <source>channel %1: given twice, first on line %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>canal %1: indicado dos veces, primero en la línea %2</translation>
    </message>
    <message id="5958">
        <source>%1: must be one value</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: debe ser un único valor</translation>
    </message>
    <message id="5959">
        <source>%1: must be a section of keys</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: debe ser una sección de claves</translation>
    </message>
    <message id="5960">
        <source>%1: must be a list</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: debe ser una lista</translation>
    </message>
    <message id="5961">
        <source>%1: "%2" is not a model number 0..15</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» no es un número de modelo 0..15</translation>
    </message>
    <message id="5962">
        <source>Importing this text changes:</source>
        <translation>Importar este texto cambia:</translation>
    </message>
    <message id="5963">
        <source>Importing this text changes nothing.</source>
        <translation>Importar este texto no cambia nada.</translation>
    </message>
    <message id="5964">
        <source>The text was not imported: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El texto no se importó: %1</translation>
    </message>
    <message id="5965">
        <source>The radio was exported as text.</source>
        <translation>La radio se exportó como texto.</translation>
    </message>
    <message id="6400">
        <source>Sort channels by %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Ordenar canales por %1</translation>
    </message>
    <message id="6401">
        <source>Tones</source>
        <translation>Tonos</translation>
    </message>
    <message id="6402">
        <source>Insert channel %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Insertar canal %1</translation>
    </message>
    <message id="6403">
        <source>Delete channels and close the gap</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Borrar canales y cerrar el hueco</translation>
    </message>
    <message id="6404">
        <source>Compact channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Compactar canales</translation>
    </message>
    <message id="6405">
        <source>Move channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Mover canales</translation>
    </message>
    <message id="6406">
        <source>Clear channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Vaciar canales</translation>
    </message>
    <message id="6407">
        <source>Channel 128 is programmed: inserting a channel would push it out of the list. Delete or move channel 128 first.</source>
        <translation>El canal 128 está programado: insertar un canal lo sacaría de la lista. Borre o mueva primero el canal 128.</translation>
    </message>
    <message id="6410">
        <source>&amp;Sort Channels...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Ordenar canales...</translation>
    </message>
    <message id="6411">
        <source>&amp;Insert Channel</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Insertar canal</translation>
    </message>
    <message id="6412">
        <source>&amp;Delete and Close Gap</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Borrar y cerrar hueco</translation>
    </message>
    <message id="6413">
        <source>Co&amp;mpact Channels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Co&amp;mpactar canales</translation>
    </message>
    <message id="6414">
        <source>C&amp;lear Channels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Vaciar canales</translation>
    </message>
    <message id="6415">
        <source>&amp;Find...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>B&amp;uscar...</translation>
    </message>
    <message id="6416">
        <source>Find &amp;Next</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Buscar si&amp;guiente</translation>
    </message>
    <message id="6417">
        <source>Find Pre&amp;vious</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message id="6418">
        <source>Duplicate C&amp;hannels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>Canales dup&amp;licados</translation>
    </message>
    <message id="6420">
        <source>Sort Channels</source>
        <extracomment>Window title.</extracomment>
        <translation>Ordenar canales</translation>
    </message>
    <message id="6421">
        <source>Sort &amp;by:</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Ordenar &amp;por:</translation>
    </message>
    <message id="6422">
        <source>&amp;Descending</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Descendente</translation>
    </message>
    <message id="6423">
        <source>Only the &amp;selected channels</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Solo los canales &amp;seleccionados</translation>
    </message>
    <message id="6430">
        <source>Find Channel</source>
        <extracomment>Window title.</extracomment>
        <translation>Buscar canal</translation>
    </message>
    <message id="6431">
        <source>&amp;Look for (name, frequency or tone):</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Buscar (nombre, frecuencia o tono):</translation>
    </message>
    <message id="6432">
        <source>No channel matches "%1".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Ningún canal coincide con «%1».</translation>
    </message>
    <message id="6433">
        <source>Channel %1 matches "%2".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El canal %1 coincide con «%2».</translation>
    </message>
    <message id="6440">
        <source>Duplicate Channels</source>
        <extracomment>Window title.</extracomment>
        <translation>Canales duplicados</translation>
    </message>
    <message id="6441">
        <source>Same frequencies and tones: channels %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Mismas frecuencias y tonos: canales %1</translation>
    </message>
    <message id="6442">
        <source>Same name %1: channels %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Mismo nombre %1: canales %2</translation>
    </message>
    <message id="6443">
        <source>No two channels have the same frequencies and tones or the same name.</source>
        <translation>No hay dos canales con las mismas frecuencias y tonos ni con el mismo nombre.</translation>
    </message>
    <message id="6444">
        <source>The duplicate channels are selected in the grid.</source>
        <translation>Los canales duplicados están seleccionados en la tabla.</translation>
    </message>
    <message id="6810">
        <source>Some slots hold the same tone:
%1
Store them anyway?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Algunas posiciones tienen el mismo tono:
%1
¿Guardarlas de todos modos?</translation>
    </message>
    <message id="6811">
        <source>Some keys have the same function:
%1
Store them anyway?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Algunas teclas tienen la misma función:
%1
¿Guardarlas de todos modos?</translation>
    </message>
    <message id="7100">
        <source>Line %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Línea %1</translation>
    </message>
    <message id="7101">
        <source>Lines %1-%2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Líneas %1-%2</translation>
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
        <translation>... y %1 líneas más</translation>
    </message>
    <message id="7106">
        <source>The file is %1 bytes; a channel list is at most %2 bytes.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El archivo tiene %1 bytes; una lista de canales tiene como máximo %2 bytes.</translation>
    </message>
    <message id="7107">
        <source>Line %1: a quoted field is not closed.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Línea %1: un campo entre comillas no está cerrado.</translation>
    </message>
    <message id="7108">
        <source>the row has %1 fields; the header has %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>la fila tiene %1 campos; la cabecera tiene %2</translation>
    </message>
    <message id="7109">
        <source>a quoted field is followed by text</source>
        <translation>a un campo entre comillas le sigue texto</translation>
    </message>
    <message id="7110">
        <source>the radio has only FM and NFM</source>
        <translation>la radio solo tiene FM y NFM</translation>
    </message>
    <message id="7111">
        <source>the row has no frequency</source>
        <translation>la fila no tiene frecuencia</translation>
    </message>
    <message id="7112">
        <source>outside the radio's band %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. MHz stays as written.</extracomment>
        <translation>fuera de la banda de la radio %1-%2 MHz</translation>
    </message>
    <message id="7113">
        <source>rounded to %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>redondeado a %1</translation>
    </message>
    <message id="7114">
        <source>receive only: the radio would transmit on it</source>
        <translation>solo recepción: la radio transmitiría en él</translation>
    </message>
    <message id="7115">
        <source>not a Duplex of the format (+, -, split, off or empty)</source>
        <translation>no es un Duplex del formato (+, -, split, off o vacío)</translation>
    </message>
    <message id="7116">
        <source>TX outside the radio's band %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. MHz stays as written.</extracomment>
        <translation>TX fuera de la banda de la radio %1-%2 MHz</translation>
    </message>
    <message id="7117">
        <source>TX rounded to %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>TX redondeado a %1</translation>
    </message>
    <message id="7118">
        <source>not a tone of the radio</source>
        <translation>no es un tono de la radio</translation>
    </message>
    <message id="7119">
        <source>not a setting of the radio; not read</source>
        <translation>no es un ajuste de la radio; no se lee</translation>
    </message>
    <message id="7120">
        <source>comment text the radio cannot keep; not read</source>
        <translation>texto de comentario que la radio no puede guardar; no se lee</translation>
    </message>
    <message id="7121">
        <source>shortened to 5 characters: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>acortado a 5 caracteres: %1</translation>
    </message>
    <message id="7122">
        <source>stored as %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>guardado como %1</translation>
    </message>
    <message id="7123">
        <source>the radio adds the encode tone %1 to a decode tone</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>la radio añade el tono de codificación %1 a un tono de decodificación</translation>
    </message>
    <message id="7124">
        <source>no channel left after channel 128</source>
        <translation>no quedan canales después del canal 128</translation>
    </message>
    <message id="7160">
        <source>stored as %1 to tell it apart from another channel's name</source>
        <extracomment>A note of an import: a name shortened to five characters would have been the same as another channel's; %1 is the name stored.</extracomment>
        <translation>guardado como %1 para distinguirlo del nombre de otro canal</translation>
    </message>
    <message id="7130">
        <source>%1: %2 rows, read as %3, fields separated by %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: %2 filas, leído como %3, campos separados por %4</translation>
    </message>
    <message id="7131">
        <source>The file numbers its channels from 0: Location 0 goes to channel 1.</source>
        <translation>El archivo numera sus canales desde 0: la Location 0 va al canal 1.</translation>
    </message>
    <message id="7132">
        <source>By the file's &amp;Location</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Por la &amp;Location del archivo</translation>
    </message>
    <message id="7133">
        <source>In file &amp;order from channel</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>En el &amp;orden del archivo desde el canal</translation>
    </message>
    <message id="7134">
        <source>Only the &amp;selected rows</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>Solo las filas &amp;seleccionadas</translation>
    </message>
    <message id="7135">
        <source>&amp;Import</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Importar</translation>
    </message>
    <message id="7136">
        <source>Rows: %1 taken, %2 changed, %3 refused.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Filas: %1 tomadas, %2 cambiadas, %3 rechazadas.</translation>
    </message>
    <message id="7137">
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message id="7138">
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message id="7139">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="7140">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="7141">
        <source>taken</source>
        <translation>tomada</translation>
    </message>
    <message id="7142">
        <source>changed</source>
        <translation>cambiada</translation>
    </message>
    <message id="7143">
        <source>refused</source>
        <translation>rechazada</translation>
    </message>
    <message id="7144">
        <source>The file has no Location column: rows go in file order.</source>
        <translation>El archivo no tiene columna Location: las filas van en el orden del archivo.</translation>
    </message>
    <message id="7145">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="7146">
        <source>Where the rows go:</source>
        <translation>Adónde van las filas:</translation>
    </message>
    <message id="7147">
        <source>%1 of the rows pasted do not fit after channel 128 and would be lost. Paste the rows that fit?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 de las filas pegadas no caben después del canal 128 y se perderían. ¿Pegar las filas que caben?</translation>
    </message>
    <message id="7148">
        <source>%1 channels pasted.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 canales pegados.</translation>
    </message>
    <message id="7149">
        <source>The file has %1 rows; a channel list has at most %2.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El archivo tiene %1 filas; una lista de canales tiene como máximo %2.</translation>
    </message>
    <message id="7180">
        <source>Channel %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Canal %1</translation>
    </message>
    <message id="7181">
        <source>Channels %1-%2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Canales %1-%2</translation>
    </message>
    <message id="7182">
        <source>Nothing was pasted: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>No se pegó nada: %1</translation>
    </message>
    <message id="7183">
        <source>The pasted text has %1 characters; a channel list has at most %2.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El texto pegado tiene %1 caracteres; una lista de canales tiene como máximo %2.</translation>
    </message>
    <message id="7184">
        <source>There is no channel %1 to paste at: the channels are 1-128.</source>
        <extracomment>%1 is a channel number outside 1-128.</extracomment>
        <translation>No existe el canal %1 en el que pegar: los canales son 1-128.</translation>
    </message>
    <message id="7300">
        <source>%1 is the data file being exported; choose another file for the CSV.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 es el archivo de datos que se exporta; elija otro archivo para el CSV.</translation>
    </message>
    <message id="7301">
        <source>%1 has been changed on disk since it was opened or saved. Overwrite it?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 ha cambiado en el disco desde que se abrió o guardó. ¿Sobrescribirlo?</translation>
    </message>
    <message id="7302">
        <source>%1 was changed by another program meanwhile; it was left as it is.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>Otro programa cambió %1 mientras tanto; se dejó como está.</translation>
    </message>
    <message id="7303">
        <source>%1 and %2 are the same device: give each radio once.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 y %2 son el mismo dispositivo: indique cada radio una sola vez.</translation>
    </message>
    <message id="7305">
        <source>Verify failed!</source>
        <translation>¡La verificación falló!</translation>
    </message>
    <message id="7306">
        <source>Retry writes the radio again.</source>
        <translation>Reintentar vuelve a escribir la radio.</translation>
    </message>
    <message id="7308">
        <source>Verify failed on %1: the radio does not hold what was written. Write it again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>La verificación falló en %1: la radio no contiene lo que se escribió. Vuelva a escribirla.</translation>
    </message>
    <message id="7350">
        <source>%1 has no characters the radio can show; stored empty</source>
        <extracomment>%1 is the name as the file gives it.</extracomment>
        <translation>%1 no tiene caracteres que la radio pueda mostrar; se guarda vacío</translation>
    </message>
    <message id="7351">
        <source>stored; outside the radio's band %1-%2 MHz: it would be written empty</source>
        <extracomment>%1 and %2 are the band's lowest and highest MHz.</extracomment>
        <translation>guardado; fuera de la banda de la radio %1-%2 MHz: se escribiría vacío</translation>
    </message>
    <message id="7352">
        <source>Channels %1 have the tone None: the user tone chosen for them is not set (%2).</source>
        <extracomment>%1 are channel numbers (3, 7-9), %2 user tones (QT005, DT002N).</extracomment>
        <translation>Los canales %1 tienen el tono Ninguno: el tono propio elegido para ellos no está definido (%2).</translation>
    </message>
    <message id="7450">
        <source>%1 is being saved by another program, which has held it for %2 seconds; nothing was saved. Try again when that program is done.</source>
        <extracomment>%1 is a data file, %2 a number of seconds.</extracomment>
        <translation>Otro programa está guardando %1 y lo mantiene desde hace %2 segundos; no se guardó nada. Vuelva a intentarlo cuando ese programa termine.</translation>
    </message>
    <message id="7451">
        <source>%1 cannot be locked for saving: %2. Nothing was saved.</source>
        <extracomment>%1 is a data file, %2 the system's reason.</extracomment>
        <translation>%1 no se puede bloquear para guardar: %2. No se guardó nada.</translation>
    </message>
    <message id="7460">
        <source>The program ended without saving the changes to %1. Restore them?
Yes restores them as one step that Undo takes back; No discards them.</source>
        <extracomment>%1 is the data file (or Untitled.dat) the unsaved changes belong to.</extracomment>
        <translation>El programa terminó sin guardar los cambios en %1. ¿Restaurarlos?
Sí los restaura como un paso que Deshacer revierte; No los descarta.</translation>
    </message>
    <message id="7461">
        <source>The last change was cut short when the program ended; the changes before it are restored.</source>
        <translation>El último cambio quedó a medias al terminar el programa; se restauran los cambios anteriores.</translation>
    </message>
    <message id="7462">
        <source>%1 was changed or removed after these changes began: they are restored as a new, untitled document.</source>
        <extracomment>%1 is a data file.</extracomment>
        <translation>%1 se cambió o se eliminó después de empezar estos cambios: se restauran como un documento nuevo sin título.</translation>
    </message>
    <message id="7463">
        <source>Restore Unsaved Changes</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>Restaurar cambios no guardados</translation>
    </message>
    <message id="7470">
        <source>The text is %1 bytes; a radio text is at most %2 bytes.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>El texto tiene %1 bytes; un texto de radio tiene como máximo %2 bytes.</translation>
    </message>
    <message id="7471">
        <source>a second YAML document begins here; a radio text is one document</source>
        <translation>aquí empieza un segundo documento YAML; un texto de radio es un solo documento</translation>
    </message>
    <message id="7472">
        <source>%1: the text is of format %2; this program reads format %3 and older. Use a newer version of the program.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: el texto tiene el formato %2; este programa lee el formato %3 y anteriores. Use una versión más reciente del programa.</translation>
    </message>
    <message id="7473">
        <source>%1: "%2" is not a format number</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» no es un número de formato</translation>
    </message>
    <message id="7474">
        <source>a tab indents this line; YAML indents with spaces only</source>
        <translation>un tabulador sangra esta línea; YAML solo sangra con espacios</translation>
    </message>
    <message id="7480">
        <source>%1; allowed: %2</source>
        <extracomment>A refused value, then what its key takes. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1; se admite: %2</translation>
    </message>
    <message id="7481">
        <source>%1 ... %2 (%3 entries)</source>
        <extracomment>The first and the last entries of a long list and how many it has. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 ... %2 (%3 entradas)</translation>
    </message>
    <message id="7482">
        <source>at most %1 characters of %2</source>
        <extracomment>%1 is a number, %2 the characters a box takes (A-Z0-9 _-).</extracomment>
        <translation>como máximo %1 caracteres de %2</translation>
    </message>
    <message id="7483">
        <source>a frequency %1-%2 MHz, put on the VFO's step</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>una frecuencia %1-%2 MHz, ajustada al paso del VFO</translation>
    </message>
    <message id="7484">
        <source>a frequency %1-%2 Hz, or empty</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>una frecuencia %1-%2 Hz, o vacío</translation>
    </message>
    <message id="7485">
        <source>up to %1 octal digits (0-7), or empty</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>hasta %1 dígitos octales (0-7), o vacío</translation>
    </message>
    <message id="7490">
        <source>%1 rows, %2: lines %3</source>
        <extracomment>%1 is a number of rows, %2 why they were not taken as they are, %3 the lines (2, 4, 6-9).</extracomment>
        <translation>%1 filas, %2: líneas %3</translation>
    </message>
    <message id="7491">
        <source>%1 rows, %2: %3: lines %4</source>
        <extracomment>%1 is a number of rows, %2 a column of the file, %3 why, %4 the lines (2, 4, 6-9).</extracomment>
        <translation>%1 filas, %2: %3: líneas %4</translation>
    </message>
    <message id="7492">
        <source>%1 rows, %2: channels %3</source>
        <extracomment>%1 is a number of pasted rows, %2 why, %3 the channels (2, 4, 6-9).</extracomment>
        <translation>%1 filas, %2: canales %3</translation>
    </message>
    <message id="7493">
        <source>%1 rows, %2: %3: channels %4</source>
        <extracomment>%1 is a number of pasted rows, %2 a column, %3 why, %4 the channels (2, 4, 6-9).</extracomment>
        <translation>%1 filas, %2: %3: canales %4</translation>
    </message>
    <message id="7494">
        <source>%1 ... (first %2)</source>
        <extracomment>%1 is a list of lines or channels, %2 how many it shows.</extracomment>
        <translation>%1 ... (las primeras %2)</translation>
    </message>
    <message id="7520">
        <source>%1 of the rows pasted does not fit after channel 128 and would be lost. Paste the rows that fit?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. Said of one row; 7147 is said of several.</extracomment>
        <translation>%1 de las filas pegadas no cabe después del canal 128 y se perdería. ¿Pegar las filas que caben?</translation>
    </message>
    <message id="7521">
        <source>Memory map (the radio's bytes): %1 on CH Del in the channel window.</source>
        <extracomment>%1 is the mouse gesture as the settings file names it (Ctrl+Shift+RightButton).</extracomment>
        <translation>Mapa de memoria (los bytes de la radio): %1 sobre «Borrar canal» en la ventana de canales.</translation>
    </message>
    <message id="7522">
        <source>Tx Freq moved to %1 to stay on the channel's raster</source>
        <extracomment>%1 is the new TX frequency as the grid shows it. Said in the status bar after a new RX.</extracomment>
        <translation>Frec. TX movida a %1 para seguir en la trama del canal</translation>
    </message>
    <message id="7600">
        <source>The radio on %1 never answered. Check that the radio is switched on and in clone mode, that the cable is plugged in firmly at both ends, and that %1 is the port of the cable.</source>
        <extracomment>%1 is the port (a device path or COMn).</extracomment>
        <translation>La radio en %1 nunca respondió. Compruebe que la radio está encendida y en modo de clonación, que el cable está bien conectado en ambos extremos y que %1 es el puerto del cable.</translation>
    </message>
    <message id="7601">
        <source>The radio on %1 stopped answering after step %2 of %3. Check that the plugs of the cable are firmly in and that the battery of the radio is charged, then try again.</source>
        <extracomment>%1 is the port, %2 the data steps the radio took, %3 the data steps of the session.</extracomment>
        <translation>La radio en %1 dejó de responder tras el paso %2 de %3. Compruebe que los conectores del cable están bien metidos y que la batería de la radio está cargada, y vuelva a intentarlo.</translation>
    </message>
    <message id="7602">
        <source>The replies of the radio on %1 kept failing their check at step %2 of %3. Check that no other program uses %1, that no second radio is on the cable, and that the cable is a programming cable of this radio, then try again.</source>
        <extracomment>%1 is the port, %2 the step whose replies failed, %3 the data steps of the session.</extracomment>
        <translation>Las respuestas de la radio en %1 no pasaron su comprobación una y otra vez en el paso %2 de %3. Compruebe que ningún otro programa usa %1, que no hay una segunda radio en el cable y que el cable es un cable de programación de esta radio, y vuelva a intentarlo.</translation>
    </message>
    <message id="7603">
        <source>The radio took %1 of the %2 write steps: it holds the new data of those steps and its old data after them. Write it again.</source>
        <extracomment>Follows a message that a write stopped. %1 is the write steps the radio took, %2 all of them (125).</extracomment>
        <translation>La radio aceptó %1 de los %2 pasos de escritura: contiene los datos nuevos de esos pasos y sus datos antiguos después. Vuelva a escribirla.</translation>
    </message>
    <message id="7604">
        <source>The write was cancelled part-way: the radio took %1 of the %2 write steps, so it holds the new data of those steps and its old data after them. Write it again.</source>
        <extracomment>%1 is the write steps the radio took, %2 all of them (125).</extracomment>
        <translation>La escritura se canceló a medias: la radio aceptó %1 de los %2 pasos de escritura, así que contiene los datos nuevos de esos pasos y sus datos antiguos después. Vuelva a escribirla.</translation>
    </message>
    <message id="7605">
        <source>The write was cancelled before any data reached the radio: it holds what it held.</source>
        <translation>La escritura se canceló antes de que ningún dato llegara a la radio: contiene lo que contenía.</translation>
    </message>
    <message id="7606">
        <source>The write completed; the verify was cancelled before it finished, so it is not known whether the radio holds every byte written.</source>
        <translation>La escritura terminó; la verificación se canceló antes de acabar, así que no se sabe si la radio contiene cada byte escrito.</translation>
    </message>
    <message id="7607">
        <source>Retry or Cancel?</source>
        <extracomment>Follows a message about a failed session; the buttons are Retry and Cancel.</extracomment>
        <translation>¿Reintentar o cancelar?</translation>
    </message>
    <message id="7608">
        <source>Step %1 of %2, request %3; bytes seen: %4</source>
        <extracomment>A detail for the technically minded: %1 the step (0 is the identification), %2 the data steps, %3 the request sent in hex bytes, %4 the bytes that came back in hex, or the text "none".</extracomment>
        <translation>Paso %1 de %2, petición %3; bytes recibidos: %4</translation>
    </message>
    <message id="7609">
        <source>none</source>
        <extracomment>Stands for %4 of "Step %1 of %2 ... bytes seen: %4" when no byte came back.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message id="7610">
        <source>Why</source>
        <extracomment>Column heading in the list of backups: why the backup was taken.</extracomment>
        <translation>Motivo</translation>
    </message>
    <message id="7611">
        <source>Band (reported)</source>
        <extracomment>Column heading in the list of backups: the frequency bands the radio reported.</extracomment>
        <translation>Banda (informada)</translation>
    </message>
    <message id="7612">
        <source>Port</source>
        <extracomment>Column heading in the list of backups.</extracomment>
        <translation>Puerto</translation>
    </message>
    <message id="7613">
        <source>Cable serial</source>
        <extracomment>Column heading in the list of backups: the USB serial number of the programming cable.</extracomment>
        <translation>N.º de serie del cable</translation>
    </message>
    <message id="7614">
        <source>read</source>
        <extracomment>Why a backup was taken: a Read from Radio.</extracomment>
        <translation>lectura</translation>
    </message>
    <message id="7615">
        <source>before write</source>
        <extracomment>Why a backup was taken: the radio was read before a write.</extracomment>
        <translation>antes de escribir</translation>
    </message>
    <message id="7616">
        <source>before restore</source>
        <extracomment>Why a backup was taken: the radio was read before a backup was written back.</extracomment>
        <translation>antes de restaurar</translation>
    </message>
    <message id="7617">
        <source>not recorded</source>
        <extracomment>Why a backup was taken, for a backup of an earlier version that does not say.</extracomment>
        <translation>no registrado</translation>
    </message>
    <message id="7618">
        <source>File</source>
        <extracomment>Column heading in the list of backups: the backup's file.</extracomment>
        <translation>Archivo</translation>
    </message>
    <message id="7620">
        <source>Reading the radio before writing</source>
        <extracomment>Title of the progress window of the read before a write.</extracomment>
        <translation>Leyendo la radio antes de escribir</translation>
    </message>
    <message id="7621">
        <source>Against what the radio on the cable holds now (just read and kept as a backup), this write changes:</source>
        <extracomment>Heading of the list of changes in the write question.</extracomment>
        <translation>Respecto a lo que contiene ahora la radio del cable (recién leído y guardado como copia de seguridad), esta escritura cambia:</translation>
    </message>
    <message id="7622">
        <source>Against what the radio on the cable holds now (just read and kept as a backup), this write changes nothing.</source>
        <extracomment>The write question, when the write changes nothing.</extracomment>
        <translation>Respecto a lo que contiene ahora la radio del cable (recién leído y guardado como copia de seguridad), esta escritura no cambia nada.</translation>
    </message>
    <message id="7623">
        <source>&amp;Read the Radio Before Writing</source>
        <extracomment>Menu entry (Setup menu, can be checked); &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Leer la radio antes de escribir</translation>
    </message>
    <message id="7624">
        <source>%1: the radio was read first and kept as %2</source>
        <extracomment>%1 is the port, %2 the backup's file.</extracomment>
        <translation>%1: la radio se leyó primero y se guardó como %2</translation>
    </message>
    <message id="7630">
        <source>Re&amp;store What the Radio Held...</source>
        <extracomment>Menu entry (Clone menu); &amp; marks the access key, unique within its menu.</extracomment>
        <translation>&amp;Restaurar lo que tenía la radio...</translation>
    </message>
    <message id="7631">
        <source>&amp;Restore to Radio...</source>
        <extracomment>Button of the Open Backup window; &amp; marks the access key.</extracomment>
        <translation>&amp;Restaurar en la radio...</translation>
    </message>
    <message id="7632">
        <source>Write the backup of %1 back to the radio?</source>
        <extracomment>%1 is the date and time of the backup.</extracomment>
        <translation>¿Escribir de nuevo en la radio la copia de seguridad del %1?</translation>
    </message>
    <message id="7633">
        <source>Restoring completed!</source>
        <translation>¡Restauración completada!</translation>
    </message>
    <message id="7635">
        <source>Clone &gt; Restore What the Radio Held writes back what the radio held before this write.</source>
        <extracomment>Shown after a completed write; names the menu entry of text 7630 without its access key.</extracomment>
        <translation>Clonar &gt; Restaurar lo que tenía la radio vuelve a escribir lo que contenía la radio antes de esta escritura.</translation>
    </message>
    <message id="7636">
        <source>The backup %1 cannot be opened: %2</source>
        <extracomment>%1 is the backup's file, %2 the reason it cannot be opened.</extracomment>
        <translation>No se puede abrir la copia de seguridad %1: %2</translation>
    </message>
    <message id="7637">
        <source>Nothing was written: the radio is written only once what it holds is kept. Make room for the backup, or turn off Setup &gt; Read the Radio Before Writing.</source>
        <extracomment>Names the menu entry of text 7623 without its access key.</extracomment>
        <translation>No se escribió nada: la radio solo se escribe una vez guardado lo que contiene. Libere espacio para la copia de seguridad o desactive Configuración &gt; Leer la radio antes de escribir.</translation>
    </message>
    <message id="7486">
        <source>%1: "%2" stored as "%3"</source>
        <extracomment>A value a script or text gave and what the radio's rules stored instead. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: «%2» guardado como «%3»</translation>
    </message>
    <message id="7487">
        <source>%1: stored as "%2" (was "%3")</source>
        <extracomment>A value nobody gave that the store of its dialog changed. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1: guardado como «%2» (era «%3»)</translation>
    </message>
    <message id="7488">
        <source>These values are stored otherwise than the text gives them:</source>
        <translation>Estos valores se guardan de forma distinta a como los da el texto:</translation>
    </message>
    <message id="7489">
        <source>a frequency %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>una frecuencia %1-%2 MHz</translation>
    </message>
    <message id="10000">
        <source>Datas will be Cleared,continue?</source>
        <translation>Se borrarán los datos. ¿Continuar?</translation>
    </message>
    <message id="8400">
        <source>not programmed: give it an Rx Freq to change it</source>
        <extracomment>A note of Change Selected Channels: the channel is empty and the change gives no receive frequency.</extracomment>
        <translation>no programado: dele una Frec. RX para cambiarlo</translation>
    </message>
    <message id="8401">
        <source>Change %1 channels: %2</source>
        <extracomment>An undo step: %1 is a number of channels, %2 the one field changed (a column heading).</extracomment>
        <translation>Cambiar %1 canales: %2</translation>
    </message>
    <message id="8402">
        <source>Change %1 channels: %2 fields</source>
        <extracomment>An undo step: %1 is a number of channels, %2 the number of fields changed.</extracomment>
        <translation>Cambiar %1 canales: %2 campos</translation>
    </message>
    <message id="7161">
        <source>%1 -&gt; %2</source>
        <extracomment>A name of a file and the name stored for it, in a list of names.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message id="7162">
        <source>%1 names shortened to five characters: %2</source>
        <extracomment>%1 is a number of names (more than one), %2 a list of 'name -&gt; stored name'.</extracomment>
        <translation>%1 nombres acortados a cinco caracteres: %2</translation>
    </message>
    <message id="7163">
        <source>%1 names stored without their spaces: %2</source>
        <extracomment>%1 is a number of names (more than one), %2 a list of 'name -&gt; stored name'.</extracomment>
        <translation>%1 nombres guardados sin sus espacios: %2</translation>
    </message>
    <message id="7164">
        <source>Cu&amp;t names longer than five characters</source>
        <extracomment>A check box of the import preview: names are cut at five characters instead of shortened by dropping separators and vowels. &amp; marks the access key, unique in the window.</extracomment>
        <translation>Cor&amp;tar los nombres de más de cinco caracteres</translation>
    </message>
    <message id="8500">
        <source>Other stored bytes</source>
        <extracomment>Section of a comparison: bytes of the image that no window shows</extracomment>
        <translation>Otros bytes guardados</translation>
    </message>
    <message id="8501">
        <source>%1: ours %2, theirs %3</source>
        <extracomment>A field both sides of a merge changed differently: %1 the field, %2 our value, %3 theirs</extracomment>
        <translation>%1: nuestro %2, suyo %3</translation>
    </message>
    <message id="8502">
        <source>%1: %2</source>
        <extracomment>One line of a comparison by channel: %1 Channel 5 or a settings section, %2 its changes</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="8410">
        <source>Chan&amp;ge Selected Channels...</source>
        <extracomment>An Edit menu entry: opens a window that changes chosen fields of the selected channels and keeps the rest. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Cambiar ca&amp;nales seleccionados...</translation>
    </message>
    <message id="8411">
        <source>Change Selected Channels</source>
        <extracomment>The caption of the window that changes chosen fields of the selected channels.</extracomment>
        <translation>Cambiar canales seleccionados</translation>
    </message>
    <message id="8412">
        <source>Channels selected: %1. Tick a field to change it; every field not ticked keeps what each channel holds.</source>
        <extracomment>The first line of Change Selected Channels: %1 is the number of selected channels.</extracomment>
        <translation>Canales seleccionados: %1. Marque un campo para cambiarlo; cada campo sin marcar conserva lo que tiene cada canal.</translation>
    </message>
    <message id="8413">
        <source>Change</source>
        <extracomment>The heading over the column of check boxes: a ticked box changes its field.</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message id="8414">
        <source>New value</source>
        <extracomment>The heading over the column of editors of Change Selected Channels.</extracomment>
        <translation>Valor nuevo</translation>
    </message>
    <message id="8415">
        <source>&amp;Rx Freq</source>
        <extracomment>A check box: change the receive frequency. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Frec. &amp;RX</translation>
    </message>
    <message id="8416">
        <source>&amp;Tx Freq</source>
        <extracomment>A check box: change the transmit frequency. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Frec. &amp;TX</translation>
    </message>
    <message id="8417">
        <source>&amp;Dec.</source>
        <extracomment>A check box: change the decode (receive) tone. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Dec.</translation>
    </message>
    <message id="8418">
        <source>&amp;Enc.</source>
        <extracomment>A check box: change the encode (transmit) tone. &amp; marks the access key, unique within its window.</extracomment>
        <translation>C&amp;od.</translation>
    </message>
    <message id="8419">
        <source>TX &amp;Power</source>
        <extracomment>A check box: change the transmit power. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Potencia TX</translation>
    </message>
    <message id="8420">
        <source>&amp;W/N</source>
        <extracomment>A check box: change wide or narrow band. &amp; marks the access key, unique within its window.</extracomment>
        <translation>A/&amp;E</translation>
    </message>
    <message id="8421">
        <source>&amp;Scan Add</source>
        <extracomment>A check box: change whether the channel is scanned. &amp; marks the access key, unique within its window.</extracomment>
        <translation>E&amp;scaneo</translation>
    </message>
    <message id="8422">
        <source>&amp;BCL</source>
        <extracomment>A check box: change the busy channel lockout. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;BCL</translation>
    </message>
    <message id="8423">
        <source>V&amp;OX</source>
        <extracomment>A check box: change voice-operated transmit. &amp; marks the access key, unique within its window.</extracomment>
        <translation>VO&amp;X</translation>
    </message>
    <message id="8424">
        <source>OPT&amp;ION</source>
        <extracomment>A check box: change the OPTION field. &amp; marks the access key, unique within its window.</extracomment>
        <translation>OPT&amp;ION</translation>
    </message>
    <message id="8425">
        <source>&amp;Name</source>
        <extracomment>A check box: give every channel this name. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Nombre</translation>
    </message>
    <message id="8426">
        <source>Tx Freq at Rx Freq pl&amp;us (MHz)</source>
        <extracomment>A check box: TX becomes RX plus this offset in MHz, minus for below (a repeater pair). &amp; marks the access key, unique within its window.</extracomment>
        <translation>Frec. TX = Frec. RX &amp;más (MHz)</translation>
    </message>
    <message id="8427">
        <source>S&amp;hift Rx and Tx Freq by (kHz)</source>
        <extracomment>A check box: move RX and TX by this many kHz, minus for down. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Despla&amp;zar Frec. RX y TX (kHz)</translation>
    </message>
    <message id="8428">
        <source>Name pre&amp;fix</source>
        <extracomment>A check box: put this text before each channel's name. &amp; marks the access key, unique within its window.</extracomment>
        <translation>Pre&amp;fijo del nombre</translation>
    </message>
    <message id="8429">
        <source>Name se&amp;quence from</source>
        <extracomment>A check box: number the names from this start, CH01, CH02 ... &amp; marks the access key, unique within its window.</extracomment>
        <translation>Sec&amp;uencia de nombres desde</translation>
    </message>
    <message id="8430">
        <source>Change %1</source>
        <extracomment>The accessible name of a check box: %1 is the field it changes.</extracomment>
        <translation>Cambiar %1</translation>
    </message>
    <message id="8431">
        <source>Pre&amp;view:</source>
        <extracomment>The label of the table of what becomes of each selected channel. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Vista previa:</translation>
    </message>
    <message id="8432">
        <source>&amp;Apply</source>
        <extracomment>The button that stores the change as one undo step. &amp; marks the access key, unique within its window.</extracomment>
        <translation>&amp;Aplicar</translation>
    </message>
    <message id="8433">
        <source>changes</source>
        <extracomment>A result in the preview: the channel changes as asked.</extracomment>
        <translation>cambia</translation>
    </message>
    <message id="8434">
        <source>no change</source>
        <extracomment>A result in the preview: the channel already holds what was asked.</extracomment>
        <translation>sin cambios</translation>
    </message>
    <message id="8435">
        <source>skipped</source>
        <extracomment>A result in the preview: the channel is not programmed and is left empty.</extracomment>
        <translation>omitido</translation>
    </message>
    <message id="8436">
        <source>refused</source>
        <extracomment>A result in the preview: a value does not fit the channel, which stays as it is.</extracomment>
        <translation>rechazado</translation>
    </message>
    <message id="8437">
        <source>Change: %1, no change: %2, skipped: %3, refused: %4</source>
        <extracomment>The counts under the preview: numbers of channels.</extracomment>
        <translation>Cambian: %1, sin cambios: %2, omitidos: %3, rechazados: %4</translation>
    </message>
    <message id="8438">
        <source>%1 "%2": %3</source>
        <extracomment>A note in the preview: %1 the field, %2 the value asked, %3 what happened to it.</extracomment>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message id="8460">
        <source>Writing to the programming cable adapters present: %1. Only USB serial adapters of the cables the program knows are taken; add any other port with --port.</source>
        <extracomment>%1: the devices, separated by commas</extracomment>
        <translation>Se escribe en los adaptadores de cable de programación presentes: %1. Solo se toman adaptadores USB serie de los cables que el programa conoce; añada cualquier otro puerto con --port.</translation>
    </message>
    <message id="8461">
        <source>No USB serial adapter of a programming cable is present (other serial ports are left alone). Plug in the cable, or name the port with --port.</source>
        <translation>No hay ningún adaptador USB serie de un cable de programación (los demás puertos serie no se tocan). Conecte el cable o indique el puerto con --port.</translation>
    </message>
    <message id="8462">
        <source>%1 (cable adapter)</source>
        <extracomment>%1: the USB vendor:product; marks an adapter of a programming cable in the port lists</extracomment>
        <translation>%1 (adaptador de cable)</translation>
    </message>
    <message id="8503">
        <source>Compare &amp;With...</source>
        <extracomment>A File menu entry: opens another radio file side by side with this one. &amp; marks the access key, unique in its menu.</extracomment>
        <translation>Comparar c&amp;on...</translation>
    </message>
    <message id="8504">
        <source>Compare with %1</source>
        <extracomment>Title of the compare window: %1 the file compared with</extracomment>
        <translation>Comparar con %1</translation>
    </message>
    <message id="8505">
        <source>This radio</source>
        <extracomment>Heading of the left half of the compare window: the open document</extracomment>
        <translation>Esta radio</translation>
    </message>
    <message id="8506">
        <source>Compared</source>
        <extracomment>Heading of the right half of the compare window: the radio file compared with</extracomment>
        <translation>Comparada</translation>
    </message>
    <message id="8507">
        <source>&amp;Hide unchanged channels</source>
        <extracomment>Check box of the compare window. &amp; marks the access key, unique in the window.</extracomment>
        <translation>&amp;Ocultar canales sin cambios</translation>
    </message>
    <message id="8508">
        <source>&amp;Next Difference</source>
        <extracomment>Button of the compare window (F8). &amp; marks the access key, unique in the window.</extracomment>
        <translation>Diferencia &amp;siguiente</translation>
    </message>
    <message id="8509">
        <source>&amp;Previous Difference</source>
        <extracomment>Button of the compare window (Shift+F8). &amp; marks the access key, unique in the window.</extracomment>
        <translation>Diferencia an&amp;terior</translation>
    </message>
    <message id="8510">
        <source>&amp;Copy Channels to This Side</source>
        <extracomment>Button of the compare window: the selected channels of the compared radio replace those of this radio. &amp; marks the access key.</extracomment>
        <translation>Copiar ca&amp;nales a este lado</translation>
    </message>
    <message id="8511">
        <source>Copy &amp;Section to This Side</source>
        <extracomment>Button of the compare window: a settings section of the compared radio replaces this radio's. &amp; marks the access key.</extracomment>
        <translation>Copiar sección a este &amp;lado</translation>
    </message>
    <message id="8512">
        <source>Copy from Compared Radio</source>
        <extracomment>Name of the undo step of a copy in the compare window</extracomment>
        <translation>Copiar de la radio comparada</translation>
    </message>
    <message id="8513">
        <source>%1: same</source>
        <extracomment>What a screen reader says of a channel row of the compare window that is the same on both sides: %1 Channel 5</extracomment>
        <translation>%1: igual</translation>
    </message>
    <message id="8514">
        <source>The two radios are the same.</source>
        <extracomment>Status line of the compare window</extracomment>
        <translation>Las dos radios son iguales.</translation>
    </message>
    <message id="8515">
        <source>Channels that differ: %1, settings sections that differ: %2</source>
        <extracomment>Status line of the compare window</extracomment>
        <translation>Canales distintos: %1, secciones de ajustes distintas: %2</translation>
    </message>
    <message id="8516">
        <source>%1 cannot be compared: %2</source>
        <extracomment>Message: %1 the file, %2 why</extracomment>
        <translation>%1 no se puede comparar: %2</translation>
    </message>
    <message id="8517">
        <source>Channels side by side</source>
        <extracomment>Accessible name of the channel table of the compare window</extracomment>
        <translation>Canales lado a lado</translation>
    </message>
    <message id="8518">
        <source>Settings that differ</source>
        <extracomment>Accessible name and heading of the settings list of the compare window</extracomment>
        <translation>Ajustes distintos</translation>
    </message>
    <message id="8519">
        <source>Setting</source>
        <extracomment>Column heading of the settings list of the compare window</extracomment>
        <translation>Ajuste</translation>
    </message>
    <message id="8520">
        <source>Radio files (*.dat *.yaml *.yml);;All files (*)</source>
        <extracomment>File type filter of Compare With</extracomment>
        <translation>Archivos de radio (*.dat *.yaml *.yml);;Todos los archivos (*)</translation>
    </message>
    <message id="8521">
        <source>≠ marks a value that differs.</source>
        <extracomment>Note under the channel table of the compare window</extracomment>
        <translation>≠ marca un valor distinto.</translation>
    </message>
    <message id="8601">
        <source>ScanMode</source>
        <extracomment>The caption of the optional feature that chooses how the radio scans (time or carrier operated).</extracomment>
        <translation>Modo de escaneo</translation>
    </message>
    <message id="9300">
        <source>--lang %1: no such language. The languages present: %2.</source>
        <extracomment>%1 is the code the user typed; %2 lists every language as "code (name)"</extracomment>
        <translation>--lang %1: no existe ese idioma. Idiomas disponibles: %2.</translation>
    </message>
    <message id="8651">
        <source>AllChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Todos los canales</translation>
    </message>
    <message id="8652">
        <source>FromChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Desde el canal</translation>
    </message>
    <message id="8653">
        <source>ToChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Hasta el canal</translation>
    </message>
    <message id="8654">
        <source>InceptFreq(Mhz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Frecuencia inicial (MHz)</translation>
    </message>
    <message id="8655">
        <source>RXStep(KHz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Paso RX (kHz)</translation>
    </message>
    <message id="8656">
        <source>TXStep(KHz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Paso TX (kHz)</translation>
    </message>
    <message id="8657">
        <source>Offset Freq(Mhz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>Desplazamiento (MHz)</translation>
    </message>
    <message id="9500">
        <source>Compare with &amp;Radio on the Cable...</source>
        <extracomment>File menu: reads the radio on the programming cable and compares it with the open radio</extracomment>
        <translation>Comparar con la radio del ca&amp;ble...</translation>
    </message>
    <message id="9501">
        <source>Reading the radio to compare</source>
        <extracomment>Title of the progress window while the radio is read for a comparison</extracomment>
        <translation>Leyendo la radio para comparar</translation>
    </message>
    <message id="9502">
        <source>Radio on COM%1</source>
        <extracomment>The compared side when it is the radio read on the cable; %1 is the port number</extracomment>
        <translation>Radio en COM%1</translation>
    </message>
    <message id="9100">
        <source>A part of this program is missing: %1. Reinstall the program.</source>
        <extracomment>%1 is the path of a module file of the program</extracomment>
        <translation>Falta una parte de este programa: %1. Vuelva a instalar el programa.</translation>
    </message>
    <message id="9101">
        <source>A part of this program cannot be loaded: %1 (%2). Reinstall the program.</source>
        <extracomment>%1 is the path of a module file, %2 the system's reason</extracomment>
        <translation>No se puede cargar una parte de este programa: %1 (%2). Vuelva a instalar el programa.</translation>
    </message>
    <message id="9102">
        <source>The text holds more than %1 values; a radio text holds far fewer.</source>
        <extracomment>aliases in the text count each time they are used</extracomment>
        <translation>El texto contiene más de %1 valores; un texto de radio contiene muchos menos.</translation>
    </message>
    <message id="9301">
        <source>this line is indented differently from the keys beside it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>esta línea tiene otra sangría que las claves de su nivel</translation>
    </message>
    <message id="9302">
        <source>this line is indented differently from the list entries beside it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>esta línea tiene otra sangría que las entradas de lista de su nivel</translation>
    </message>
    <message id="9303">
        <source>a "{" is not closed by a "}"</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>falta la «}» que cierra una «{»</translation>
    </message>
    <message id="9304">
        <source>a "[" is not closed by a "]"</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>falta el «]» que cierra un «[»</translation>
    </message>
    <message id="9305">
        <source>a ":" where no key can begin: a key indented too far, or a value with ": " in it that needs quotes</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>un «:» donde no puede empezar una clave: una clave con demasiada sangría o un valor con «: » que necesita comillas</translation>
    </message>
    <message id="9306">
        <source>a list entry ("- ") where a key was expected</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>una entrada de lista («- ») donde se esperaba una clave</translation>
    </message>
    <message id="9307">
        <source>a "]" or "}" that closes nothing</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>un «]» o «}» que no cierra nada</translation>
    </message>
    <message id="9308">
        <source>an unknown escape in a double-quoted value: write a backslash as \\ or use single quotes</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>una secuencia de escape desconocida en un valor entre comillas dobles: escriba la barra invertida como \\ o use comillas simples</translation>
    </message>
    <message id="9309">
        <source>a quoted value is not closed</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>un valor entre comillas no se cierra</translation>
    </message>
    <message id="9310">
        <source>an alias (*name) names no anchor (&amp;name) before it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>un alias (*nombre) no nombra ningún ancla (&amp;nombre) anterior</translation>
    </message>
    <message id="9311">
        <source>the text is not valid YAML here</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>el texto no es YAML válido aquí</translation>
    </message>
    <message id="9200">
        <source>Joining a group would not help: only %1 may open it. A udev rule's "uaccess" tag would not help either: it gives access only to the user at this computer's own screen and keyboard, and this user is logged in from elsewhere. Ask the administrator to give the adapter a group this user may join, for example with a udev rule that sets GROUP="dialout", MODE="0660".</source>
        <extracomment>%1 is filled in when the text is shown: keep it. Keep GROUP="dialout", MODE="0660" as it stands: it is what the administrator writes in the rule.</extracomment>
        <translation>Unirse a un grupo no ayudaría: solo %1 puede abrirlo. Tampoco ayudaría una regla udev con «uaccess»: solo da acceso al usuario sentado ante la pantalla y el teclado de este ordenador, y este usuario ha iniciado sesión desde otro lugar. Pida al administrador que asigne al adaptador un grupo al que este usuario pueda unirse, por ejemplo con una regla udev que establezca GROUP="dialout", MODE="0660".</translation>
    </message>
</context>
</TS>
