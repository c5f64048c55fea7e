<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="1001">
        <source>&amp;File</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message id="1002">
        <source>&amp;New</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>新建(&amp;N)</translation>
    </message>
    <message id="1003">
        <source>&amp;Open</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>打开(&amp;O)</translation>
    </message>
    <message id="1004">
        <source>&amp;Save</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message id="1005">
        <source>Save &amp;As</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message id="1006">
        <source>&amp;Print</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>打印(&amp;P)</translation>
    </message>
    <message id="1007">
        <source>Print Pre&amp;view</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message id="1008">
        <source>E&amp;xit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message id="1012">
        <source>&amp;Channel Information</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>信道信息(&amp;C)</translation>
    </message>
    <message id="1013">
        <source>&amp;Optional Features</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>可选功能(&amp;O)</translation>
    </message>
    <message id="1014">
        <source>&amp;Key Assignment</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>键设定(&amp;K)</translation>
    </message>
    <message id="1020">
        <source>&amp;Program</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>项目(&amp;P)</translation>
    </message>
    <message id="1021">
        <source>&amp;Read from Radio</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>从对讲机读取数据(&amp;R)</translation>
    </message>
    <message id="1022">
        <source>&amp;Write to Radio</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>向对讲机写入数据(&amp;W)</translation>
    </message>
    <message id="1023">
        <source>&amp;Test Mode</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>调试模式(&amp;T)</translation>
    </message>
    <message id="1027">
        <source>&amp;Setup</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>设置(&amp;S)</translation>
    </message>
    <message id="1028">
        <source>&amp;Communication Port</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>通信端口(&amp;C)</translation>
    </message>
    <message id="1029">
        <source>&amp;Language Setup</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>语言设置(&amp;L)</translation>
    </message>
    <message id="1040">
        <source>&amp;Clone</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>联机(&amp;C)</translation>
    </message>
    <message id="1041">
        <source>&amp;Help</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="1043">
        <source>&amp;About...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>关于...(&amp;A)</translation>
    </message>
    <message id="1100">
        <source>Channel Information</source>
        <extracomment>Window title.</extracomment>
        <translation>信道信息</translation>
    </message>
    <message id="1102">
        <source>Key Assignment</source>
        <extracomment>Window title.</extracomment>
        <translation>键设定</translation>
    </message>
    <message id="1112">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="1113">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="1114">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="1115">
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message id="1116">
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message id="1117">
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message id="1118">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="1120">
        <source>CH.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>信道</translation>
    </message>
    <message id="1121">
        <source>Rx Freq</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>接收频率</translation>
    </message>
    <message id="1122">
        <source>Tx Freq</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>发射频率</translation>
    </message>
    <message id="1123">
        <source>Dec.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>解码</translation>
    </message>
    <message id="1124">
        <source>Enc.</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>编码</translation>
    </message>
    <message id="1127">
        <source>TX Power</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>发射功率</translation>
    </message>
    <message id="1128">
        <source>W/N</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>宽/窄</translation>
    </message>
    <message id="1129">
        <source>BCL</source>
        <extracomment>Column heading of a table: keep it short. BCL stays as written.</extracomment>
        <translation>繁忙锁定</translation>
    </message>
    <message id="1131">
        <source>Beat Shift</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>拍频偏移</translation>
    </message>
    <message id="1132">
        <source>Scan Add</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>扫描添加</translation>
    </message>
    <message id="1135">
        <source>&amp;Close</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message id="1137">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="1145">
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message id="1146">
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message id="1147">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="1148">
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message id="1149">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="1150">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="1151">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="1152">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="1156">
        <source>&amp;OK</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="1157">
        <source>&amp;Cancel</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="1161">
        <source>SQ Level</source>
        <translation>静噪电平</translation>
    </message>
    <message id="1163">
        <source>Voice Announce</source>
        <translation>语音通知</translation>
    </message>
    <message id="1164">
        <source>Battery Save</source>
        <translation>电池省电</translation>
    </message>
    <message id="1165">
        <source>Beep</source>
        <translation>哔音</translation>
    </message>
    <message id="1171">
        <source>VOX</source>
        <extracomment>Window title. VOX stays as written.</extracomment>
        <translation>VOX(声控发射)</translation>
    </message>
    <message id="1173">
        <source>VOX Gain Level</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>VOX增益电平</translation>
    </message>
    <message id="1174">
        <source>VOX Delay Time[s]</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>VOX延迟时间[秒]</translation>
    </message>
    <message id="1177">
        <source>VOX inhibit on Receive</source>
        <extracomment>VOX stays as written.</extracomment>
        <translation>接收时禁止VOX</translation>
    </message>
    <message id="1178">
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message id="1181">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="1182">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="1183">
        <source>English</source>
        <extracomment>The name of this language in itself, as the Language menu and --help list it: Deutsch, Español, Русский.</extracomment>
        <translation>中文</translation>
    </message>
    <message id="1195">
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message id="1244">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="1245">
        <source>Test Frequency</source>
        <translation>测试频率</translation>
    </message>
    <message id="1246">
        <source>Read data from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message id="1247">
        <source>Write data to radio</source>
        <translation>向对讲机写入数据</translation>
    </message>
    <message id="1248">
        <source>Communication Port</source>
        <extracomment>Window title.</extracomment>
        <translation>通信端口</translation>
    </message>
    <message id="1249">
        <source>COM</source>
        <extracomment>COM stays as written.</extracomment>
        <translation>端口</translation>
    </message>
    <message id="1262">
        <source>RX</source>
        <translation>接收</translation>
    </message>
    <message id="1263">
        <source>TX</source>
        <translation>发射</translation>
    </message>
    <message id="1268">
        <source>RF High Power</source>
        <translation>RF高功率</translation>
    </message>
    <message id="1269">
        <source>RF Low Power</source>
        <translation>RF低功率</translation>
    </message>
    <message id="1271">
        <source>Max Deviation</source>
        <translation>最大频偏</translation>
    </message>
    <message id="1319">
        <source>Incorrect File Type.</source>
        <translation>文件类型不正确。</translation>
    </message>
    <message id="1320">
        <source>File has been modified, save it now?</source>
        <translation>文件已被修改，是否保存？</translation>
    </message>
    <message id="1321">
        <source>Frequency is out of range.</source>
        <translation>频率超出范围。</translation>
    </message>
    <message id="1322">
        <source>All data will be cleared.</source>
        <translation>所有数据将被清空。</translation>
    </message>
    <message id="1325">
        <source>PassWord:</source>
        <translation>密码:</translation>
    </message>
    <message id="1328">
        <source>Min</source>
        <translation>下限</translation>
    </message>
    <message id="1329">
        <source>Max</source>
        <translation>上限</translation>
    </message>
    <message id="1330">
        <source>Completion percentage</source>
        <translation>完成百分比</translation>
    </message>
    <message id="1331">
        <source>Check Connection. Retry or Cancel?</source>
        <translation>检测连接。重试或取消？</translation>
    </message>
    <message id="1332">
        <source>Reading completed!</source>
        <translation>成功读完！</translation>
    </message>
    <message id="1333">
        <source>Writing completed!</source>
        <translation>成功写完！</translation>
    </message>
    <message id="1335">
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message id="1336">
        <source>Version </source>
        <translation>版本</translation>
    </message>
    <message id="1337">
        <source>Released</source>
        <translation>发布于</translation>
    </message>
    <message id="1338">
        <source>Copyright</source>
        <translation>版权所有</translation>
    </message>
    <message id="1339">
        <source>All rights reserved.</source>
        <translation>保留所有权利。</translation>
    </message>
    <message id="1346">
        <source>Batch ChannelEdit</source>
        <translation>信道批量编辑</translation>
    </message>
    <message id="1347">
        <source>&amp;Apply</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>应用(&amp;A)</translation>
    </message>
    <message id="1348">
        <source>&amp;Close</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>退出(&amp;C)</translation>
    </message>
    <message id="1349">
        <source>Name</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>信道名称</translation>
    </message>
    <message id="1351">
        <source>Area</source>
        <translation>范围</translation>
    </message>
    <message id="1352">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="1353">
        <source>From</source>
        <translation>从</translation>
    </message>
    <message id="1354">
        <source>To</source>
        <translation>到</translation>
    </message>
    <message id="1355">
        <source>Freq</source>
        <translation>频率</translation>
    </message>
    <message id="1356">
        <source>Incept</source>
        <extracomment>The start of a range.</extracomment>
        <translation>起始</translation>
    </message>
    <message id="1357">
        <source>Step</source>
        <translation>步进</translation>
    </message>
    <message id="1358">
        <source>ASC</source>
        <translation>递增</translation>
    </message>
    <message id="1359">
        <source>DESC</source>
        <translation>递减</translation>
    </message>
    <message id="1360">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="1361">
        <source>Offset Freq</source>
        <translation>偏移频率</translation>
    </message>
    <message id="1362">
        <source>Plus</source>
        <translation>加</translation>
    </message>
    <message id="1363">
        <source>Minus</source>
        <translation>减</translation>
    </message>
    <message id="1364">
        <source>DECODE</source>
        <translation>接收信令</translation>
    </message>
    <message id="1365">
        <source>ENCODE</source>
        <translation>发射信令</translation>
    </message>
    <message id="1366">
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message id="1367">
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message id="1368">
        <source>Model Information</source>
        <extracomment>Window title.</extracomment>
        <translation>机型信息</translation>
    </message>
    <message id="1369">
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message id="1370">
        <source>Frequency</source>
        <translation>频段</translation>
    </message>
    <message id="1371">
        <source>Optional Features</source>
        <extracomment>Window title.</extracomment>
        <translation>可选功能</translation>
    </message>
    <message id="1382">
        <source>VOX</source>
        <extracomment>Column heading of a table: keep it short. VOX stays as written.</extracomment>
        <translation>声控</translation>
    </message>
    <message id="1383">
        <source>OPTION</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>可选</translation>
    </message>
    <message id="1384">
        <source>Compand</source>
        <translation>压扩</translation>
    </message>
    <message id="1385">
        <source>Scramble</source>
        <translation>扰频</translation>
    </message>
    <message id="1386">
        <source>TOT</source>
        <extracomment>TOT stays as written.</extracomment>
        <translation>发射定时</translation>
    </message>
    <message id="1387">
        <source>s</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>秒</translation>
    </message>
    <message id="1388">
        <source>m</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>分</translation>
    </message>
    <message id="1390">
        <source>APO[H]</source>
        <extracomment>APO stays as written.</extracomment>
        <translation>自动关机[小时]</translation>
    </message>
    <message id="1391">
        <source>Channel Dis.</source>
        <translation>信道显示</translation>
    </message>
    <message id="1392">
        <source>Time Operation</source>
        <translation>时间扫描</translation>
    </message>
    <message id="1393">
        <source>Carrier Operation</source>
        <translation>载波扫描</translation>
    </message>
    <message id="1394">
        <source>H</source>
        <extracomment>Unit after a number: keep it as short.</extracomment>
        <translation>小时</translation>
    </message>
    <message id="1398">
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message id="1399">
        <source>Mid</source>
        <translation>中</translation>
    </message>
    <message id="1400">
        <source>CH Up</source>
        <translation>信道上移</translation>
    </message>
    <message id="1401">
        <source>CH Down</source>
        <translation>信道下移</translation>
    </message>
    <message id="1402">
        <source>CH Del</source>
        <translation>信道删除</translation>
    </message>
    <message id="1403">
        <source>Test Mode</source>
        <extracomment>Window title.</extracomment>
        <translation>调试模式</translation>
    </message>
    <message id="1404">
        <source>Tuning Items</source>
        <translation>调试项目</translation>
    </message>
    <message id="1405">
        <source>RF Mid Power</source>
        <translation>RF中功率</translation>
    </message>
    <message id="1406">
        <source>Deviation</source>
        <translation>频偏</translation>
    </message>
    <message id="1407">
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message id="1408">
        <source>&amp;Run</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>运行(&amp;R)</translation>
    </message>
    <message id="1450">
        <source>FM Radio</source>
        <translation>收音机</translation>
    </message>
    <message id="1456">
        <source>FlashLight</source>
        <translation>手电功能</translation>
    </message>
    <message id="1468">
        <source>Current</source>
        <translation>当前频率</translation>
    </message>
    <message id="1469">
        <source>TX-CTCSS</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>发射哑音</translation>
    </message>
    <message id="1470">
        <source>RX-CTCSS</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>接收哑音 </translation>
    </message>
    <message id="1480">
        <source>Batt Voltage</source>
        <translation>电池电量</translation>
    </message>
    <message id="1487">
        <source>Channel-No.</source>
        <translation>信道号</translation>
    </message>
    <message id="1499">
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message id="1500">
        <source>PowOn Dis.</source>
        <translation>开机显示</translation>
    </message>
    <message id="1543">
        <source>Change A/B Freq</source>
        <translation>A/B 频段切换</translation>
    </message>
    <message id="1544">
        <source>PowOn Password</source>
        <translation>开机密码</translation>
    </message>
    <message id="1545">
        <source>Dis. Information</source>
        <translation>显示信息</translation>
    </message>
    <message id="1604">
        <source>Nonstandard CTS/DCS</source>
        <extracomment>DCS, CTS stay as written.</extracomment>
        <translation>非标哑音</translation>
    </message>
    <message id="1605">
        <source>Nonstandard CTS/DCS is invalid,Please set Nonstandard CTS/DCS</source>
        <extracomment>DCS, CTS stay as written.</extracomment>
        <translation>非标哑音无效，请设置非标哑音</translation>
    </message>
    <message id="1606">
        <source>Do you wish to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message id="1607">
        <source>Cannot Open Communication Port.</source>
        <translation>无法打开通信端口</translation>
    </message>
    <message id="1608">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="5001">
        <source>No serial device for COM%1.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. COM stays as written.</extracomment>
        <translation>COM%1 没有对应的串口设备。</translation>
    </message>
    <message id="5002">
        <source>The radio on %1 does not answer.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 上的对讲机没有应答。</translation>
    </message>
    <message id="5003">
        <source>Export P&amp;DF...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>导出 PDF(&amp;D)...</translation>
    </message>
    <message id="5004">
        <source>The PDF file could not be written.</source>
        <translation>无法写入 PDF 文件。</translation>
    </message>
    <message id="5100">
        <source>Scan Add Delete</source>
        <translation>扫描添加删除</translation>
    </message>
    <message id="5101">
        <source>%1: unknown key</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：未知的设置项</translation>
    </message>
    <message id="5102">
        <source>%1: "%2" is not an entry of its list</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：“%2”不是列表中的选项</translation>
    </message>
    <message id="5103">
        <source>%1: the value must be on or off</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：值必须为 on 或 off</translation>
    </message>
    <message id="5104">
        <source>%1: "%2" cannot be typed into this box</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：“%2”无法输入此框</translation>
    </message>
    <message id="5105">
        <source>%1: "%2" is not a valid value</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：“%2”不是有效的值</translation>
    </message>
    <message id="5106">
        <source>User CTCSS frequencies</source>
        <extracomment>CTCSS stays as written.</extracomment>
        <translation>自定义 CTCSS 频率</translation>
    </message>
    <message id="5107">
        <source>User DCS codes</source>
        <extracomment>DCS stays as written.</extracomment>
        <translation>自定义 DCS 码</translation>
    </message>
    <message id="5151">
        <source>Not a regular file: a data file can only replace a regular file.</source>
        <translation>不是普通文件：数据文件只能替换普通文件。</translation>
    </message>
    <message id="5152">
        <source>Programmed channels outside the radio's bands (%2): %1. They will be written to the radio as empty channels.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>超出对讲机频段（%2）的已编程信道：%1。它们将作为空信道写入对讲机。</translation>
    </message>
    <message id="5153">
        <source>Nothing was written to the radio. Add --force to write anyway.</source>
        <translation>未向对讲机写入任何数据。如仍要写入，请加上 --force。</translation>
    </message>
    <message id="5154">
        <source>Stopped: the session with the radio was cancelled.</source>
        <translation>已停止：与对讲机的通信已取消。</translation>
    </message>
    <message id="5300">
        <source>Data slider</source>
        <translation>数据滑块</translation>
    </message>
    <message id="5301">
        <source>Data up-down</source>
        <translation>数据增减</translation>
    </message>
    <message id="5500">
        <source>&amp;Edit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message id="5501">
        <source>&amp;Undo</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message id="5502">
        <source>&amp;Redo</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>重做(&amp;R)</translation>
    </message>
    <message id="5503">
        <source>Cu&amp;t</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message id="5504">
        <source>&amp;Copy</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message id="5505">
        <source>&amp;Paste</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message id="5506">
        <source>Select &amp;All</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>全选(&amp;A)</translation>
    </message>
    <message id="5507">
        <source>&amp;Import CSV...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>导入 CSV(&amp;I)...</translation>
    </message>
    <message id="5508">
        <source>&amp;Export CSV...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message id="5509">
        <source>Recent &amp;Files</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message id="5510">
        <source>&amp;Undo %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message id="5511">
        <source>&amp;Redo %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>重做 %1(&amp;R)</translation>
    </message>
    <message id="5512">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="5513">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="5520">
        <source>Edit</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>编辑</translation>
    </message>
    <message id="5521">
        <source>Edit channel %1 %2</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>编辑信道 %1 %2</translation>
    </message>
    <message id="5522">
        <source>Move channel %1 up</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1 上移</translation>
    </message>
    <message id="5523">
        <source>Move channel %1 down</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1 下移</translation>
    </message>
    <message id="5524">
        <source>Delete channel %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>删除信道 %1</translation>
    </message>
    <message id="5525">
        <source>Paste</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>粘贴</translation>
    </message>
    <message id="5526">
        <source>Cut</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>剪切</translation>
    </message>
    <message id="5527">
        <source>Read from radio</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>从对讲机读取</translation>
    </message>
    <message id="5528">
        <source>Import CSV</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>导入 CSV</translation>
    </message>
    <message id="5531">
        <source>Channel %1 %2 "%3": %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1 %2 “%3”：%4</translation>
    </message>
    <message id="5532">
        <source>outside the band</source>
        <translation>超出频段</translation>
    </message>
    <message id="5533">
        <source>not a frequency</source>
        <translation>不是频率</translation>
    </message>
    <message id="5534">
        <source>not one of the choices</source>
        <translation>不是可选项</translation>
    </message>
    <message id="5535">
        <source>user tone not set</source>
        <translation>自定义哑音未设置</translation>
    </message>
    <message id="5536">
        <source>the channel has no Rx Freq</source>
        <translation>该信道没有接收频率</translation>
    </message>
    <message id="5540">
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message id="5542">
        <source>The file has no header line of a channel list.</source>
        <translation>该文件没有信道列表的标题行。</translation>
    </message>
    <message id="5544">
        <source>The header names the %1 column twice.</source>
        <extracomment>Column heading of a table: keep it short. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>标题行两次出现 %1 列。</translation>
    </message>
    <message id="5547">
        <source>The file was not imported: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>文件未导入：%1</translation>
    </message>
    <message id="5549">
        <source>not a channel 1..128</source>
        <translation>不是 1..128 的信道</translation>
    </message>
    <message id="5550">
        <source>the channel is already on line %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>该信道已在第 %1 行</translation>
    </message>
    <message id="5551">
        <source>not a value this column takes</source>
        <translation>不是该列可用的值</translation>
    </message>
    <message id="5553">
        <source>%1 channels imported.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>已导入 %1 个信道。</translation>
    </message>
    <message id="5554">
        <source>%1 channels imported. These fields were not taken:</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>已导入 %1 个信道。以下字段未导入：</translation>
    </message>
    <message id="5555">
        <source>%1 channels exported.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>已导出 %1 个信道。</translation>
    </message>
    <message id="5560">
        <source>%1 no longer exists; it was removed from the recent files.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 已不存在，已从最近的文件中移除。</translation>
    </message>
    <message id="5561">
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message id="5562">
        <source>Import CSV</source>
        <extracomment>Window title.</extracomment>
        <translation>导入 CSV</translation>
    </message>
    <message id="5563">
        <source>Export CSV</source>
        <extracomment>Window title.</extracomment>
        <translation>导出 CSV</translation>
    </message>
    <message id="5600">
        <source>Channel %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1</translation>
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
        <translation>%1：%2</translation>
    </message>
    <message id="5604">
        <source>Tone mode</source>
        <translation>哑音模式</translation>
    </message>
    <message id="5605">
        <source>Power-on message</source>
        <translation>开机信息</translation>
    </message>
    <message id="5606">
        <source>Power-on password digits</source>
        <translation>开机密码数字</translation>
    </message>
    <message id="5610">
        <source>&amp;Verify after writing</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>写入后校验(&amp;V)</translation>
    </message>
    <message id="5611">
        <source>Verify: the radio holds every byte that was written.</source>
        <translation>校验：对讲机中的数据与写入的完全一致。</translation>
    </message>
    <message id="5612">
        <source>Verify: the radio holds other data than was written:</source>
        <translation>校验：对讲机中的数据与写入的不一致：</translation>
    </message>
    <message id="5613">
        <source>Verifying</source>
        <extracomment>Window title.</extracomment>
        <translation>正在校验</translation>
    </message>
    <message id="5614">
        <source>Verify could not read the radio back; what it holds is not known.</source>
        <translation>校验时无法从对讲机读回数据，对讲机中的数据未知。</translation>
    </message>
    <message id="5620">
        <source>Against what the radio held after the last read or verified write, this write changes:</source>
        <translation>与上次读取或校验写入后对讲机中的数据相比，此次写入将改变：</translation>
    </message>
    <message id="5621">
        <source>Nothing was read from the radio yet, so what this write changes is not known.</source>
        <translation>尚未从对讲机读取数据，无法得知此次写入将改变什么。</translation>
    </message>
    <message id="5622">
        <source>Against what the radio held after the last read or verified write, this write changes nothing.</source>
        <translation>与上次读取或校验写入后对讲机中的数据相比，此次写入没有改变。</translation>
    </message>
    <message id="5630">
        <source>The backup of this read could not be saved: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>无法保存本次读取的备份：%1</translation>
    </message>
    <message id="5631">
        <source>Open &amp;Backup...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>打开备份(&amp;B)...</translation>
    </message>
    <message id="5632">
        <source>Open Backup</source>
        <extracomment>Window title.</extracomment>
        <translation>打开备份</translation>
    </message>
    <message id="5633">
        <source>Date</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>日期</translation>
    </message>
    <message id="5634">
        <source>Time</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>时间</translation>
    </message>
    <message id="5635">
        <source>No backups yet: every completed read from the radio is kept here.</source>
        <translation>尚无备份：每次成功从对讲机读取的数据都会保存在这里。</translation>
    </message>
    <message id="5640">
        <source>%1: permission denied (owner %2, group %3, mode %4).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：没有权限（所有者 %2，用户组 %3，权限 %4）。</translation>
    </message>
    <message id="5642">
        <source>%1 is busy: %2 holds it. Close that program and try again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 正忙：%2 正在使用它。请关闭该程序后重试。</translation>
    </message>
    <message id="5643">
        <source>%1 does not exist: the adapter is not plugged in, or the system did not take it. Plug the programming cable in (or unplug it and plug it in again) and see what the system saw with "sudo dmesg | tail"; "zr47ctl ports" lists the serial devices present.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 不存在：适配器没有插入，或者系统没有识别它。请插入写频线（或拔下后重新插入），并用 "sudo dmesg | tail" 查看系统看到了什么；"zr47ctl ports" 会列出现有的串口设备。</translation>
    </message>
    <message id="5650">
        <source>Device</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>设备</translation>
    </message>
    <message id="5651">
        <source>Description</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>描述</translation>
    </message>
    <message id="5653">
        <source>USB vendor:product</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>USB 厂商:产品</translation>
    </message>
    <message id="5654">
        <source>Serial number</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>序列号</translation>
    </message>
    <message id="5660">
        <source>Port</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>端口</translation>
    </message>
    <message id="5661">
        <source>Result</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>结果</translation>
    </message>
    <message id="5662">
        <source>Verify</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>校验</translation>
    </message>
    <message id="5663">
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message id="5664">
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message id="5665">
        <source>clean</source>
        <translation>一致</translation>
    </message>
    <message id="5666">
        <source>differs: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>不一致：%1 处</translation>
    </message>
    <message id="5667">
        <source>not run</source>
        <translation>未进行</translation>
    </message>
    <message id="5668">
        <source>The write failed on: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>以下端口写入失败：%1</translation>
    </message>
    <message id="5669">
        <source>The radio on %1 holds other data than was written.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 上的对讲机中的数据与写入的不一致。</translation>
    </message>
    <message id="5700">
        <source>Members of the group %1 may open it: run "sudo usermod -aG %1 $USER", then log out and in again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>用户组 %1 的成员可以打开它：请运行 "sudo usermod -aG %1 $USER"，然后注销并重新登录。</translation>
    </message>
    <message id="5701">
        <source>This user joined the group %1 after logging in: log out and in again so that it takes effect.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>当前用户是在登录之后加入用户组 %1 的：请注销并重新登录，使其生效。</translation>
    </message>
    <message id="5702">
        <source>The cable rule %1 is installed but has not reached this adapter yet: unplug the adapter and plug it in again. The rule gives access to the user logged in at this computer.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>写频线规则 %1 已经安装，但还没有作用到这个适配器：请拔下适配器后重新插入。该规则让在这台电脑前登录的用户可以打开它。</translation>
    </message>
    <message id="5703">
        <source>Joining a group would not help: only %1 may open it. Install the cable rule %2 (the zr47 package installs it), then unplug the adapter and plug it in again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>加入用户组也没有用：只有 %1 可以打开它。请安装写频线规则 %2（zr47 软件包会安装它），然后拔下适配器并重新插入。</translation>
    </message>
    <message id="5704">
        <source>Joining a group would not help: only %1 may open it. Ask the administrator to give this user access, for example with a udev rule that tags the adapter "uaccess".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>加入用户组也没有用：只有 %1 可以打开它。请管理员为当前用户开放访问，例如用一条给该适配器加上 "uaccess" 标记的 udev 规则。</translation>
    </message>
    <message id="5705">
        <source>%1 is busy: another program holds it. Usually that is ModemManager, which probes a newly plugged adapter for a few seconds (wait and try again; the cable rule tells it to leave cables alone), or brltty, which takes some USB serial adapters for braille displays (remove it with "sudo apt remove brltty" if no braille display is used).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 正忙：另一个程序正在使用它。通常是 ModemManager，它会在适配器插入后探测几秒钟（请稍候重试；写频线规则会让它不再碰写频线），或者是 brltty，它会把某些 USB 串口适配器当作盲文显示器（如果不用盲文显示器，可用 "sudo apt remove brltty" 删除它）。</translation>
    </message>
    <message id="5706">
        <source>%1 is busy: another program holds it, most likely %2, which is running now. ModemManager probes a newly plugged adapter for a few seconds (wait and try again; the cable rule tells it to leave cables alone); brltty takes some USB serial adapters for braille displays (remove it with "sudo apt remove brltty" if no braille display is used).</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 正忙：另一个程序正在使用它，很可能是正在运行的 %2。ModemManager 会在适配器插入后探测几秒钟（请稍候重试；写频线规则会让它不再碰写频线）；brltty 会把某些 USB 串口适配器当作盲文显示器（如果不用盲文显示器，可用 "sudo apt remove brltty" 删除它）。</translation>
    </message>
    <message id="5707">
        <source>%1 disappeared during the session: the adapter was unplugged or lost power. Plug it in again, then try again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 在通信过程中消失了：适配器被拔下或断电。请重新插入后再试。</translation>
    </message>
    <message id="5708">
        <source>No serial device is present. Plug in the programming cable; "sudo dmesg | tail" shows whether the system saw it.</source>
        <translation>没有任何串口设备。请插入写频线；"sudo dmesg | tail" 可以显示系统是否识别了它。</translation>
    </message>
    <message id="5709">
        <source>ready</source>
        <translation>可用</translation>
    </message>
    <message id="5710">
        <source>Port</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>端口</translation>
    </message>
    <message id="5711">
        <source>Status</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>状态</translation>
    </message>
    <message id="5712">
        <source>Stable name</source>
        <extracomment>Column heading of a table: keep it short.</extracomment>
        <translation>固定名称</translation>
    </message>
    <message id="5713">
        <source>missing</source>
        <translation>不存在</translation>
    </message>
    <message id="5714">
        <source>no permission</source>
        <translation>没有权限</translation>
    </message>
    <message id="5715">
        <source>busy</source>
        <translation>正忙</translation>
    </message>
    <message id="5716">
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message id="5717">
        <source>not a device</source>
        <extracomment>A port's status in the port list: the path is no character device.</extracomment>
        <translation>不是设备</translation>
    </message>
    <message id="5718">
        <source>%1 is not a serial device (it is a regular file, a folder or another kind of file): give the programming cable's device, for example /dev/ttyUSB0; "zr47ctl ports" lists the serial devices present.</source>
        <extracomment>%1 is the path given for the port.</extracomment>
        <translation>%1 不是串口设备（它是普通文件、文件夹或其他类型的文件）：请指定写频线的设备，例如 /dev/ttyUSB0；"zr47ctl ports" 会列出现有的串口设备。</translation>
    </message>
    <message id="5800">
        <source>Model</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>型号</translation>
    </message>
    <message id="5900">
        <source>The PDF file was written:
%1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>PDF 文件已写入：
%1</translation>
    </message>
    <message id="5901">
        <source>The radio on %1 stopped answering. It has been taken out of test mode; the value last stored is kept.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 上的对讲机停止了应答。已使其退出测试模式，保留最后存储的数值。</translation>
    </message>
    <message id="5902">
        <source>The radio on %1 stopped answering and could not be taken out of test mode. Switch the radio off and on again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 上的对讲机停止了应答，无法使其退出测试模式。请关闭对讲机后重新开机。</translation>
    </message>
    <message id="5903">
        <source>&amp;Clear List</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message id="5904">
        <source>&amp;Batch ChannelEdit</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>信道批量编辑(&amp;B)</translation>
    </message>
    <message id="5905">
        <source>&amp;Nonstandard CTS/DCS</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu. DCS, CTS stay as written.</extracomment>
        <translation>非标哑音(&amp;N)</translation>
    </message>
    <message id="5906">
        <source>&amp;Model Information</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>机型信息(&amp;M)</translation>
    </message>
    <message id="5909">
        <source>Channels whose TX frequency lies outside the bands: %1. They will transmit on their RX frequency.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>发射频率超出频段的信道：%1。它们将在接收频率上发射。</translation>
    </message>
    <message id="5910">
        <source>Cl&amp;ose</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>退出(&amp;O)</translation>
    </message>
    <message id="5950">
        <source>Export as &amp;Text...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>导出为文本(&amp;T)...</translation>
    </message>
    <message id="5951">
        <source>I&amp;mport Text...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>导入文本(&amp;M)...</translation>
    </message>
    <message id="5952">
        <source>Import Text</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>导入文本</translation>
    </message>
    <message id="5953">
        <source>YAML Files (*.yaml *.yml)</source>
        <translation>YAML 文件 (*.yaml *.yml)</translation>
    </message>
    <message id="5954">
        <source>ZR47 radio: the values in the English words of the program, the comments
in the language chosen. A key or channel left out keeps the bytes of the
image it is applied onto.</source>
        <extracomment>The comment lines at the head of an exported radio text (keep each line under 78 characters).</extracomment>
        <translation>ZR47 对讲机：各值使用程序的英文词语，注释使用所选语言。
省略的键或信道保留所应用映像中的原有字节。</translation>
    </message>
    <message id="5955">
        <source>Line %1, column %2: %3</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message id="5956">
        <source>%1: given twice, first on line %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：出现了两次，第一次在第 %2 行</translation>
    </message>
    <message id="5957">
        <source>channel %1: given twice, first on line %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1：出现了两次，第一次在第 %2 行</translation>
    </message>
    <message id="5958">
        <source>%1: must be one value</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：必须是单个值</translation>
    </message>
    <message id="5959">
        <source>%1: must be a section of keys</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：必须是一组键</translation>
    </message>
    <message id="5960">
        <source>%1: must be a list</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：必须是一个列表</translation>
    </message>
    <message id="5961">
        <source>%1: "%2" is not a model number 0..15</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：“%2”不是 0..15 的型号编号</translation>
    </message>
    <message id="5962">
        <source>Importing this text changes:</source>
        <translation>导入此文本将改变：</translation>
    </message>
    <message id="5963">
        <source>Importing this text changes nothing.</source>
        <translation>导入此文本不会改变任何内容。</translation>
    </message>
    <message id="5964">
        <source>The text was not imported: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>未导入该文本：%1</translation>
    </message>
    <message id="5965">
        <source>The radio was exported as text.</source>
        <translation>已将对讲机数据导出为文本。</translation>
    </message>
    <message id="6400">
        <source>Sort channels by %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>按%1排序信道</translation>
    </message>
    <message id="6401">
        <source>Tones</source>
        <translation>哑音</translation>
    </message>
    <message id="6402">
        <source>Insert channel %1</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>插入信道 %1</translation>
    </message>
    <message id="6403">
        <source>Delete channels and close the gap</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>删除信道并补齐空位</translation>
    </message>
    <message id="6404">
        <source>Compact channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>紧缩信道</translation>
    </message>
    <message id="6405">
        <source>Move channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>移动信道</translation>
    </message>
    <message id="6406">
        <source>Clear channels</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>清除信道</translation>
    </message>
    <message id="6407">
        <source>Channel 128 is programmed: inserting a channel would push it out of the list. Delete or move channel 128 first.</source>
        <translation>信道 128 已有数据：插入信道会把它挤出列表。请先删除或移动信道 128。</translation>
    </message>
    <message id="6410">
        <source>&amp;Sort Channels...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>排序信道(&amp;S)...</translation>
    </message>
    <message id="6411">
        <source>&amp;Insert Channel</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>插入信道(&amp;I)</translation>
    </message>
    <message id="6412">
        <source>&amp;Delete and Close Gap</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>删除并补齐(&amp;D)</translation>
    </message>
    <message id="6413">
        <source>Co&amp;mpact Channels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>紧缩信道(&amp;M)</translation>
    </message>
    <message id="6414">
        <source>C&amp;lear Channels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>清除信道(&amp;L)</translation>
    </message>
    <message id="6415">
        <source>&amp;Find...</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message id="6416">
        <source>Find &amp;Next</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message id="6417">
        <source>Find Pre&amp;vious</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>查找上一个(&amp;V)</translation>
    </message>
    <message id="6418">
        <source>Duplicate C&amp;hannels</source>
        <extracomment>Menu entry; &amp; marks the access key, unique within its menu.</extracomment>
        <translation>重复信道(&amp;H)</translation>
    </message>
    <message id="6420">
        <source>Sort Channels</source>
        <extracomment>Window title.</extracomment>
        <translation>排序信道</translation>
    </message>
    <message id="6421">
        <source>Sort &amp;by:</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>排序依据(&amp;B)：</translation>
    </message>
    <message id="6422">
        <source>&amp;Descending</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>降序(&amp;D)</translation>
    </message>
    <message id="6423">
        <source>Only the &amp;selected channels</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>仅选中的信道(&amp;S)</translation>
    </message>
    <message id="6430">
        <source>Find Channel</source>
        <extracomment>Window title.</extracomment>
        <translation>查找信道</translation>
    </message>
    <message id="6431">
        <source>&amp;Look for (name, frequency or tone):</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>查找内容（名称、频率或哑音）(&amp;L)：</translation>
    </message>
    <message id="6432">
        <source>No channel matches "%1".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>没有与“%1”匹配的信道。</translation>
    </message>
    <message id="6433">
        <source>Channel %1 matches "%2".</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1 与“%2”匹配。</translation>
    </message>
    <message id="6440">
        <source>Duplicate Channels</source>
        <extracomment>Window title.</extracomment>
        <translation>重复信道</translation>
    </message>
    <message id="6441">
        <source>Same frequencies and tones: channels %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>频率和哑音相同：信道 %1</translation>
    </message>
    <message id="6442">
        <source>Same name %1: channels %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>名称 %1 相同：信道 %2</translation>
    </message>
    <message id="6443">
        <source>No two channels have the same frequencies and tones or the same name.</source>
        <translation>没有频率和哑音相同或名称相同的信道。</translation>
    </message>
    <message id="6444">
        <source>The duplicate channels are selected in the grid.</source>
        <translation>重复的信道已在表格中选中。</translation>
    </message>
    <message id="6810">
        <source>Some slots hold the same tone:
%1
Store them anyway?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>有些槽位的哑音相同：
%1
仍要保存吗？</translation>
    </message>
    <message id="6811">
        <source>Some keys have the same function:
%1
Store them anyway?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>有些按键的功能相同：
%1
仍要保存吗？</translation>
    </message>
    <message id="7100">
        <source>Line %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>第 %1 行</translation>
    </message>
    <message id="7101">
        <source>Lines %1-%2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>第 %1–%2 行</translation>
    </message>
    <message id="7102">
        <source>%1: %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message id="7103">
        <source>%1, %2: %3</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1，%2：%3</translation>
    </message>
    <message id="7104">
        <source>%1, %2 "%3": %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1，%2 “%3”：%4</translation>
    </message>
    <message id="7105">
        <source>... and %1 more lines</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>……另有 %1 行</translation>
    </message>
    <message id="7106">
        <source>The file is %1 bytes; a channel list is at most %2 bytes.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>该文件有 %1 字节；信道列表最多 %2 字节。</translation>
    </message>
    <message id="7107">
        <source>Line %1: a quoted field is not closed.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>第 %1 行：引号字段未闭合。</translation>
    </message>
    <message id="7108">
        <source>the row has %1 fields; the header has %2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>该行有 %1 个字段，标题行有 %2 个</translation>
    </message>
    <message id="7109">
        <source>a quoted field is followed by text</source>
        <translation>引号字段后面还有文字</translation>
    </message>
    <message id="7110">
        <source>the radio has only FM and NFM</source>
        <translation>对讲机只有 FM 和 NFM 模式</translation>
    </message>
    <message id="7111">
        <source>the row has no frequency</source>
        <translation>该行没有频率</translation>
    </message>
    <message id="7112">
        <source>outside the radio's band %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. MHz stays as written.</extracomment>
        <translation>超出对讲机的频段 %1-%2 MHz</translation>
    </message>
    <message id="7113">
        <source>rounded to %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>已取整为 %1</translation>
    </message>
    <message id="7114">
        <source>receive only: the radio would transmit on it</source>
        <translation>仅接收：对讲机会在该信道上发射</translation>
    </message>
    <message id="7115">
        <source>not a Duplex of the format (+, -, split, off or empty)</source>
        <translation>不是该格式的 Duplex 值（+、-、split、off 或空）</translation>
    </message>
    <message id="7116">
        <source>TX outside the radio's band %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. MHz stays as written.</extracomment>
        <translation>发射频率超出对讲机的频段 %1-%2 MHz</translation>
    </message>
    <message id="7117">
        <source>TX rounded to %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>发射频率已取整为 %1</translation>
    </message>
    <message id="7118">
        <source>not a tone of the radio</source>
        <translation>不是对讲机的哑音</translation>
    </message>
    <message id="7119">
        <source>not a setting of the radio; not read</source>
        <translation>不是对讲机的设置，未读取</translation>
    </message>
    <message id="7120">
        <source>comment text the radio cannot keep; not read</source>
        <translation>对讲机无法保存的备注文字，未读取</translation>
    </message>
    <message id="7121">
        <source>shortened to 5 characters: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>已缩短为 5 个字符：%1</translation>
    </message>
    <message id="7122">
        <source>stored as %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>保存为 %1</translation>
    </message>
    <message id="7123">
        <source>the radio adds the encode tone %1 to a decode tone</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>对讲机为接收哑音加上发射哑音 %1</translation>
    </message>
    <message id="7124">
        <source>no channel left after channel 128</source>
        <translation>信道 128 之后已无信道</translation>
    </message>
    <message id="7160">
        <source>stored as %1 to tell it apart from another channel's name</source>
        <extracomment>A note of an import: a name shortened to five characters would have been the same as another channel's; %1 is the name stored.</extracomment>
        <translation>存为 %1，以便与另一信道的名称区分</translation>
    </message>
    <message id="7130">
        <source>%1: %2 rows, read as %3, fields separated by %4</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：%2 行，按 %3 读取，字段以 %4 分隔</translation>
    </message>
    <message id="7131">
        <source>The file numbers its channels from 0: Location 0 goes to channel 1.</source>
        <translation>该文件的信道从 0 开始编号：Location 0 导入到信道 1。</translation>
    </message>
    <message id="7132">
        <source>By the file's &amp;Location</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>按文件中的 Location(&amp;L)</translation>
    </message>
    <message id="7133">
        <source>In file &amp;order from channel</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>按文件顺序，从信道(&amp;O)</translation>
    </message>
    <message id="7134">
        <source>Only the &amp;selected rows</source>
        <extracomment>&amp; marks the access key, unique within its window.</extracomment>
        <translation>仅导入选中的行(&amp;S)</translation>
    </message>
    <message id="7135">
        <source>&amp;Import</source>
        <extracomment>Button; &amp; marks the access key, unique within its window.</extracomment>
        <translation>导入(&amp;I)</translation>
    </message>
    <message id="7136">
        <source>Rows: %1 taken, %2 changed, %3 refused.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>行：导入 %1，更改 %2，拒绝 %3。</translation>
    </message>
    <message id="7137">
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message id="7138">
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message id="7139">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="7140">
        <source>Details</source>
        <translation>说明</translation>
    </message>
    <message id="7141">
        <source>taken</source>
        <translation>导入</translation>
    </message>
    <message id="7142">
        <source>changed</source>
        <translation>已更改</translation>
    </message>
    <message id="7143">
        <source>refused</source>
        <translation>拒绝</translation>
    </message>
    <message id="7144">
        <source>The file has no Location column: rows go in file order.</source>
        <translation>该文件没有 Location 列：各行按文件顺序导入。</translation>
    </message>
    <message id="7145">
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message id="7146">
        <source>Where the rows go:</source>
        <translation>导入位置：</translation>
    </message>
    <message id="7147">
        <source>%1 of the rows pasted do not fit after channel 128 and would be lost. Paste the rows that fit?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>粘贴的行中有 %1 行超出信道 128，将会丢失。是否粘贴能放下的行？</translation>
    </message>
    <message id="7148">
        <source>%1 channels pasted.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>已粘贴 %1 个信道。</translation>
    </message>
    <message id="7149">
        <source>The file has %1 rows; a channel list has at most %2.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>该文件有 %1 行；信道列表最多 %2 行。</translation>
    </message>
    <message id="7180">
        <source>Channel %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1</translation>
    </message>
    <message id="7181">
        <source>Channels %1-%2</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>信道 %1–%2</translation>
    </message>
    <message id="7182">
        <source>Nothing was pasted: %1</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>未粘贴任何内容：%1</translation>
    </message>
    <message id="7183">
        <source>The pasted text has %1 characters; a channel list has at most %2.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>粘贴的文本有 %1 个字符；信道列表最多 %2 个字符。</translation>
    </message>
    <message id="7184">
        <source>There is no channel %1 to paste at: the channels are 1-128.</source>
        <extracomment>%1 is a channel number outside 1-128.</extracomment>
        <translation>没有可以粘贴到的信道 %1：信道编号为 1–128。</translation>
    </message>
    <message id="7300">
        <source>%1 is the data file being exported; choose another file for the CSV.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 是正在导出的数据文件，请为 CSV 另选一个文件。</translation>
    </message>
    <message id="7301">
        <source>%1 has been changed on disk since it was opened or saved. Overwrite it?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 在打开或保存之后已在磁盘上被更改。要覆盖它吗？</translation>
    </message>
    <message id="7302">
        <source>%1 was changed by another program meanwhile; it was left as it is.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 在此期间被其他程序更改，已保持原样。</translation>
    </message>
    <message id="7303">
        <source>%1 and %2 are the same device: give each radio once.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 和 %2 是同一个设备：每台对讲机只能给出一次。</translation>
    </message>
    <message id="7305">
        <source>Verify failed!</source>
        <translation>校验失败！</translation>
    </message>
    <message id="7306">
        <source>Retry writes the radio again.</source>
        <translation>点击“重试”将再次写入对讲机。</translation>
    </message>
    <message id="7308">
        <source>Verify failed on %1: the radio does not hold what was written. Write it again.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 校验失败：对讲机中的数据与写入的不一致。请再次写入。</translation>
    </message>
    <message id="7350">
        <source>%1 has no characters the radio can show; stored empty</source>
        <extracomment>%1 is the name as the file gives it.</extracomment>
        <translation>%1 中没有对讲机能显示的字符，保存为空</translation>
    </message>
    <message id="7351">
        <source>stored; outside the radio's band %1-%2 MHz: it would be written empty</source>
        <extracomment>%1 and %2 are the band's lowest and highest MHz.</extracomment>
        <translation>已保存；超出对讲机的频段 %1-%2 MHz：写入对讲机时将为空</translation>
    </message>
    <message id="7352">
        <source>Channels %1 have the tone None: the user tone chosen for them is not set (%2).</source>
        <extracomment>%1 are channel numbers (3, 7-9), %2 user tones (QT005, DT002N).</extracomment>
        <translation>信道 %1 的哑音为无：为其选择的用户哑音未设置（%2）。</translation>
    </message>
    <message id="7450">
        <source>%1 is being saved by another program, which has held it for %2 seconds; nothing was saved. Try again when that program is done.</source>
        <extracomment>%1 is a data file, %2 a number of seconds.</extracomment>
        <translation>另一个程序正在保存 %1，已占用 %2 秒；未保存任何内容。请等该程序完成后再试。</translation>
    </message>
    <message id="7451">
        <source>%1 cannot be locked for saving: %2. Nothing was saved.</source>
        <extracomment>%1 is a data file, %2 the system's reason.</extracomment>
        <translation>无法锁定 %1 以进行保存：%2。未保存任何内容。</translation>
    </message>
    <message id="7460">
        <source>The program ended without saving the changes to %1. Restore them?
Yes restores them as one step that Undo takes back; No discards them.</source>
        <extracomment>%1 is the data file (or Untitled.dat) the unsaved changes belong to.</extracomment>
        <translation>程序结束时没有保存对 %1 的更改。要恢复这些更改吗？
“是”将其恢复为一个可以撤销的步骤；“否”将丢弃这些更改。</translation>
    </message>
    <message id="7461">
        <source>The last change was cut short when the program ended; the changes before it are restored.</source>
        <translation>程序结束时最后一项更改未能完整保存；将恢复它之前的更改。</translation>
    </message>
    <message id="7462">
        <source>%1 was changed or removed after these changes began: they are restored as a new, untitled document.</source>
        <extracomment>%1 is a data file.</extracomment>
        <translation>在这些更改开始之后，%1 已被修改或删除：这些更改将恢复为一个新的未命名文档。</translation>
    </message>
    <message id="7463">
        <source>Restore Unsaved Changes</source>
        <extracomment>Name of an undo step, shown after Undo and Redo in the Edit menu.</extracomment>
        <translation>恢复未保存的更改</translation>
    </message>
    <message id="7470">
        <source>The text is %1 bytes; a radio text is at most %2 bytes.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>该文本有 %1 字节；对讲机文本最多 %2 字节。</translation>
    </message>
    <message id="7471">
        <source>a second YAML document begins here; a radio text is one document</source>
        <translation>此处开始了第二个 YAML 文档；对讲机文本只能是一个文档</translation>
    </message>
    <message id="7472">
        <source>%1: the text is of format %2; this program reads format %3 and older. Use a newer version of the program.</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：该文本为第 %2 版格式；本程序只能读取第 %3 版及更早的格式。请使用更新版本的程序。</translation>
    </message>
    <message id="7473">
        <source>%1: "%2" is not a format number</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：“%2”不是格式版本号</translation>
    </message>
    <message id="7474">
        <source>a tab indents this line; YAML indents with spaces only</source>
        <translation>此行用制表符缩进；YAML 只能用空格缩进</translation>
    </message>
    <message id="7480">
        <source>%1; allowed: %2</source>
        <extracomment>A refused value, then what its key takes. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1；允许：%2</translation>
    </message>
    <message id="7481">
        <source>%1 ... %2 (%3 entries)</source>
        <extracomment>The first and the last entries of a long list and how many it has. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1 …… %2（共 %3 项）</translation>
    </message>
    <message id="7482">
        <source>at most %1 characters of %2</source>
        <extracomment>%1 is a number, %2 the characters a box takes (A-Z0-9 _-).</extracomment>
        <translation>最多 %1 个字符，可用 %2</translation>
    </message>
    <message id="7483">
        <source>a frequency %1-%2 MHz, put on the VFO's step</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1-%2 MHz 的频率，按 VFO 的步进取整</translation>
    </message>
    <message id="7484">
        <source>a frequency %1-%2 Hz, or empty</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1-%2 Hz 的频率，或留空</translation>
    </message>
    <message id="7485">
        <source>up to %1 octal digits (0-7), or empty</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>最多 %1 位八进制数字（0-7），或留空</translation>
    </message>
    <message id="7490">
        <source>%1 rows, %2: lines %3</source>
        <extracomment>%1 is a number of rows, %2 why they were not taken as they are, %3 the lines (2, 4, 6-9).</extracomment>
        <translation>%1 行，%2：第 %3 行</translation>
    </message>
    <message id="7491">
        <source>%1 rows, %2: %3: lines %4</source>
        <extracomment>%1 is a number of rows, %2 a column of the file, %3 why, %4 the lines (2, 4, 6-9).</extracomment>
        <translation>%1 行，%2：%3：第 %4 行</translation>
    </message>
    <message id="7492">
        <source>%1 rows, %2: channels %3</source>
        <extracomment>%1 is a number of pasted rows, %2 why, %3 the channels (2, 4, 6-9).</extracomment>
        <translation>%1 行，%2：信道 %3</translation>
    </message>
    <message id="7493">
        <source>%1 rows, %2: %3: channels %4</source>
        <extracomment>%1 is a number of pasted rows, %2 a column, %3 why, %4 the channels (2, 4, 6-9).</extracomment>
        <translation>%1 行，%2：%3：信道 %4</translation>
    </message>
    <message id="7494">
        <source>%1 ... (first %2)</source>
        <extracomment>%1 is a list of lines or channels, %2 how many it shows.</extracomment>
        <translation>%1 ……（前 %2 处）</translation>
    </message>
    <message id="7520">
        <source>%1 of the rows pasted does not fit after channel 128 and would be lost. Paste the rows that fit?</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them. Said of one row; 7147 is said of several.</extracomment>
        <translation>粘贴的行中有 %1 行超出信道 128，将会丢失。是否粘贴能放下的行？</translation>
    </message>
    <message id="7521">
        <source>Memory map (the radio's bytes): %1 on CH Del in the channel window.</source>
        <extracomment>%1 is the mouse gesture as the settings file names it (Ctrl+Shift+RightButton).</extracomment>
        <translation>存储器映射（对讲机的原始字节）：在信道窗口的“信道删除”按钮上按 %1。</translation>
    </message>
    <message id="7522">
        <source>Tx Freq moved to %1 to stay on the channel's raster</source>
        <extracomment>%1 is the new TX frequency as the grid shows it. Said in the status bar after a new RX.</extracomment>
        <translation>发射频率已调整为 %1，以保持在本信道的频率栅格上</translation>
    </message>
    <message id="7600">
        <source>The radio on %1 never answered. Check that the radio is switched on and in clone mode, that the cable is plugged in firmly at both ends, and that %1 is the port of the cable.</source>
        <extracomment>%1 is the port (a device path or COMn).</extracomment>
        <translation>%1 上的对讲机始终没有应答。请检查对讲机是否已开机并处于联机模式，写频线两端是否插紧，以及 %1 是否为写频线所在的端口。</translation>
    </message>
    <message id="7601">
        <source>The radio on %1 stopped answering after step %2 of %3. Check that the plugs of the cable are firmly in and that the battery of the radio is charged, then try again.</source>
        <extracomment>%1 is the port, %2 the data steps the radio took, %3 the data steps of the session.</extracomment>
        <translation>%1 上的对讲机在第 %2 步（共 %3 步）之后停止了应答。请检查写频线的插头是否插紧、对讲机电池是否有电，然后重试。</translation>
    </message>
    <message id="7602">
        <source>The replies of the radio on %1 kept failing their check at step %2 of %3. Check that no other program uses %1, that no second radio is on the cable, and that the cable is a programming cable of this radio, then try again.</source>
        <extracomment>%1 is the port, %2 the step whose replies failed, %3 the data steps of the session.</extracomment>
        <translation>%1 上的对讲机的应答在第 %2 步（共 %3 步）一直未通过校验。请检查是否有其他程序在使用 %1、写频线上是否接了第二台对讲机、写频线是否为本对讲机的写频线，然后重试。</translation>
    </message>
    <message id="7603">
        <source>The radio took %1 of the %2 write steps: it holds the new data of those steps and its old data after them. Write it again.</source>
        <extracomment>Follows a message that a write stopped. %1 is the write steps the radio took, %2 all of them (125).</extracomment>
        <translation>对讲机接收了 %2 个写入步骤中的 %1 个：这些步骤是新数据，其后仍是旧数据。请再次写入。</translation>
    </message>
    <message id="7604">
        <source>The write was cancelled part-way: the radio took %1 of the %2 write steps, so it holds the new data of those steps and its old data after them. Write it again.</source>
        <extracomment>%1 is the write steps the radio took, %2 all of them (125).</extracomment>
        <translation>写入中途被取消：对讲机接收了 %2 个写入步骤中的 %1 个，因此这些步骤是新数据，其后仍是旧数据。请再次写入。</translation>
    </message>
    <message id="7605">
        <source>The write was cancelled before any data reached the radio: it holds what it held.</source>
        <translation>写入在任何数据到达对讲机之前被取消：对讲机中的数据保持不变。</translation>
    </message>
    <message id="7606">
        <source>The write completed; the verify was cancelled before it finished, so it is not known whether the radio holds every byte written.</source>
        <translation>写入已完成；校验在完成前被取消，因此无法确定对讲机是否保存了写入的每个字节。</translation>
    </message>
    <message id="7607">
        <source>Retry or Cancel?</source>
        <extracomment>Follows a message about a failed session; the buttons are Retry and Cancel.</extracomment>
        <translation>重试还是取消？</translation>
    </message>
    <message id="7608">
        <source>Step %1 of %2, request %3; bytes seen: %4</source>
        <extracomment>A detail for the technically minded: %1 the step (0 is the identification), %2 the data steps, %3 the request sent in hex bytes, %4 the bytes that came back in hex, or the text "none".</extracomment>
        <translation>第 %1 步（共 %2 步），请求 %3；收到的字节：%4</translation>
    </message>
    <message id="7609">
        <source>none</source>
        <extracomment>Stands for %4 of "Step %1 of %2 ... bytes seen: %4" when no byte came back.</extracomment>
        <translation>无</translation>
    </message>
    <message id="7610">
        <source>Why</source>
        <extracomment>Column heading in the list of backups: why the backup was taken.</extracomment>
        <translation>原因</translation>
    </message>
    <message id="7611">
        <source>Band (reported)</source>
        <extracomment>Column heading in the list of backups: the frequency bands the radio reported.</extracomment>
        <translation>频段（对讲机报告）</translation>
    </message>
    <message id="7612">
        <source>Port</source>
        <extracomment>Column heading in the list of backups.</extracomment>
        <translation>端口</translation>
    </message>
    <message id="7613">
        <source>Cable serial</source>
        <extracomment>Column heading in the list of backups: the USB serial number of the programming cable.</extracomment>
        <translation>写频线序列号</translation>
    </message>
    <message id="7614">
        <source>read</source>
        <extracomment>Why a backup was taken: a Read from Radio.</extracomment>
        <translation>读取</translation>
    </message>
    <message id="7615">
        <source>before write</source>
        <extracomment>Why a backup was taken: the radio was read before a write.</extracomment>
        <translation>写入前</translation>
    </message>
    <message id="7616">
        <source>before restore</source>
        <extracomment>Why a backup was taken: the radio was read before a backup was written back.</extracomment>
        <translation>恢复前</translation>
    </message>
    <message id="7617">
        <source>not recorded</source>
        <extracomment>Why a backup was taken, for a backup of an earlier version that does not say.</extracomment>
        <translation>未记录</translation>
    </message>
    <message id="7618">
        <source>File</source>
        <extracomment>Column heading in the list of backups: the backup's file.</extracomment>
        <translation>文件</translation>
    </message>
    <message id="7620">
        <source>Reading the radio before writing</source>
        <extracomment>Title of the progress window of the read before a write.</extracomment>
        <translation>写入前读取对讲机</translation>
    </message>
    <message id="7621">
        <source>Against what the radio on the cable holds now (just read and kept as a backup), this write changes:</source>
        <extracomment>Heading of the list of changes in the write question.</extracomment>
        <translation>与写频线上的对讲机现在保存的数据（刚刚读取并已保存为备份）相比，此次写入将改变：</translation>
    </message>
    <message id="7622">
        <source>Against what the radio on the cable holds now (just read and kept as a backup), this write changes nothing.</source>
        <extracomment>The write question, when the write changes nothing.</extracomment>
        <translation>与写频线上的对讲机现在保存的数据（刚刚读取并已保存为备份）相比，此次写入没有改变。</translation>
    </message>
    <message id="7623">
        <source>&amp;Read the Radio Before Writing</source>
        <extracomment>Menu entry (Setup menu, can be checked); &amp; marks the access key, unique within its menu.</extracomment>
        <translation>写入前先读取对讲机(&amp;R)</translation>
    </message>
    <message id="7624">
        <source>%1: the radio was read first and kept as %2</source>
        <extracomment>%1 is the port, %2 the backup's file.</extracomment>
        <translation>%1：已先读取对讲机并保存为 %2</translation>
    </message>
    <message id="7630">
        <source>Re&amp;store What the Radio Held...</source>
        <extracomment>Menu entry (Clone menu); &amp; marks the access key, unique within its menu.</extracomment>
        <translation>恢复对讲机原有数据(&amp;S)...</translation>
    </message>
    <message id="7631">
        <source>&amp;Restore to Radio...</source>
        <extracomment>Button of the Open Backup window; &amp; marks the access key.</extracomment>
        <translation>恢复到对讲机(&amp;R)...</translation>
    </message>
    <message id="7632">
        <source>Write the backup of %1 back to the radio?</source>
        <extracomment>%1 is the date and time of the backup.</extracomment>
        <translation>要将 %1 的备份写回对讲机吗？</translation>
    </message>
    <message id="7633">
        <source>Restoring completed!</source>
        <translation>恢复完成！</translation>
    </message>
    <message id="7635">
        <source>Clone &gt; Restore What the Radio Held writes back what the radio held before this write.</source>
        <extracomment>Shown after a completed write; names the menu entry of text 7630 without its access key.</extracomment>
        <translation>“联机 &gt; 恢复对讲机原有数据”可将此次写入前对讲机中的数据写回。</translation>
    </message>
    <message id="7636">
        <source>The backup %1 cannot be opened: %2</source>
        <extracomment>%1 is the backup's file, %2 the reason it cannot be opened.</extracomment>
        <translation>无法打开备份 %1：%2</translation>
    </message>
    <message id="7637">
        <source>Nothing was written: the radio is written only once what it holds is kept. Make room for the backup, or turn off Setup &gt; Read the Radio Before Writing.</source>
        <extracomment>Names the menu entry of text 7623 without its access key.</extracomment>
        <translation>未写入任何数据：只有在对讲机原有数据保存之后才会写入。请为备份腾出空间，或关闭“设置 &gt; 写入前先读取对讲机”。</translation>
    </message>
    <message id="7486">
        <source>%1: "%2" stored as "%3"</source>
        <extracomment>A value a script or text gave and what the radio's rules stored instead. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：“%2”保存为“%3”</translation>
    </message>
    <message id="7487">
        <source>%1: stored as "%2" (was "%3")</source>
        <extracomment>A value nobody gave that the store of its dialog changed. %1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1：保存为“%2”（原为“%3”）</translation>
    </message>
    <message id="7488">
        <source>These values are stored otherwise than the text gives them:</source>
        <translation>以下值的保存结果与文本中给出的不同：</translation>
    </message>
    <message id="7489">
        <source>a frequency %1-%2 MHz</source>
        <extracomment>%1, %2 ... are filled in when the text is shown: keep each of them.</extracomment>
        <translation>%1-%2 MHz 的频率</translation>
    </message>
    <message id="10000">
        <source>Datas will be Cleared,continue?</source>
        <translation>数据将被清除，继续？</translation>
    </message>
    <message id="8400">
        <source>not programmed: give it an Rx Freq to change it</source>
        <extracomment>A note of Change Selected Channels: the channel is empty and the change gives no receive frequency.</extracomment>
        <translation>未编程：先给它一个接收频率再更改</translation>
    </message>
    <message id="8401">
        <source>Change %1 channels: %2</source>
        <extracomment>An undo step: %1 is a number of channels, %2 the one field changed (a column heading).</extracomment>
        <translation>更改 %1 个信道：%2</translation>
    </message>
    <message id="8402">
        <source>Change %1 channels: %2 fields</source>
        <extracomment>An undo step: %1 is a number of channels, %2 the number of fields changed.</extracomment>
        <translation>更改 %1 个信道：%2 项</translation>
    </message>
    <message id="7161">
        <source>%1 -&gt; %2</source>
        <extracomment>A name of a file and the name stored for it, in a list of names.</extracomment>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message id="7162">
        <source>%1 names shortened to five characters: %2</source>
        <extracomment>%1 is a number of names (more than one), %2 a list of 'name -&gt; stored name'.</extracomment>
        <translation>%1 个名称缩短为五个字符：%2</translation>
    </message>
    <message id="7163">
        <source>%1 names stored without their spaces: %2</source>
        <extracomment>%1 is a number of names (more than one), %2 a list of 'name -&gt; stored name'.</extracomment>
        <translation>%1 个名称去掉空格后保存：%2</translation>
    </message>
    <message id="7164">
        <source>Cu&amp;t names longer than five characters</source>
        <extracomment>A check box of the import preview: names are cut at five characters instead of shortened by dropping separators and vowels. &amp; marks the access key, unique in the window.</extracomment>
        <translation>名称超过五个字符时直接截断(&amp;T)</translation>
    </message>
    <message id="8500">
        <source>Other stored bytes</source>
        <extracomment>Section of a comparison: bytes of the image that no window shows</extracomment>
        <translation>其他存储字节</translation>
    </message>
    <message id="8501">
        <source>%1: ours %2, theirs %3</source>
        <extracomment>A field both sides of a merge changed differently: %1 the field, %2 our value, %3 theirs</extracomment>
        <translation>%1：我方 %2，对方 %3</translation>
    </message>
    <message id="8502">
        <source>%1: %2</source>
        <extracomment>One line of a comparison by channel: %1 Channel 5 or a settings section, %2 its changes</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message id="8410">
        <source>Chan&amp;ge Selected Channels...</source>
        <extracomment>An Edit menu entry: opens a window that changes chosen fields of the selected channels and keeps the rest. &amp; marks the access key, unique within its window.</extracomment>
        <translation>更改选中的信道(&amp;G)...</translation>
    </message>
    <message id="8411">
        <source>Change Selected Channels</source>
        <extracomment>The caption of the window that changes chosen fields of the selected channels.</extracomment>
        <translation>更改选中的信道</translation>
    </message>
    <message id="8412">
        <source>Channels selected: %1. Tick a field to change it; every field not ticked keeps what each channel holds.</source>
        <extracomment>The first line of Change Selected Channels: %1 is the number of selected channels.</extracomment>
        <translation>已选中的信道：%1。勾选要更改的项目；未勾选的项目保持各信道原有的内容。</translation>
    </message>
    <message id="8413">
        <source>Change</source>
        <extracomment>The heading over the column of check boxes: a ticked box changes its field.</extracomment>
        <translation>更改</translation>
    </message>
    <message id="8414">
        <source>New value</source>
        <extracomment>The heading over the column of editors of Change Selected Channels.</extracomment>
        <translation>新的值</translation>
    </message>
    <message id="8415">
        <source>&amp;Rx Freq</source>
        <extracomment>A check box: change the receive frequency. &amp; marks the access key, unique within its window.</extracomment>
        <translation>接收频率(&amp;R)</translation>
    </message>
    <message id="8416">
        <source>&amp;Tx Freq</source>
        <extracomment>A check box: change the transmit frequency. &amp; marks the access key, unique within its window.</extracomment>
        <translation>发射频率(&amp;T)</translation>
    </message>
    <message id="8417">
        <source>&amp;Dec.</source>
        <extracomment>A check box: change the decode (receive) tone. &amp; marks the access key, unique within its window.</extracomment>
        <translation>解码(&amp;D)</translation>
    </message>
    <message id="8418">
        <source>&amp;Enc.</source>
        <extracomment>A check box: change the encode (transmit) tone. &amp; marks the access key, unique within its window.</extracomment>
        <translation>编码(&amp;E)</translation>
    </message>
    <message id="8419">
        <source>TX &amp;Power</source>
        <extracomment>A check box: change the transmit power. &amp; marks the access key, unique within its window.</extracomment>
        <translation>发射功率(&amp;P)</translation>
    </message>
    <message id="8420">
        <source>&amp;W/N</source>
        <extracomment>A check box: change wide or narrow band. &amp; marks the access key, unique within its window.</extracomment>
        <translation>宽/窄(&amp;W)</translation>
    </message>
    <message id="8421">
        <source>&amp;Scan Add</source>
        <extracomment>A check box: change whether the channel is scanned. &amp; marks the access key, unique within its window.</extracomment>
        <translation>扫描添加(&amp;S)</translation>
    </message>
    <message id="8422">
        <source>&amp;BCL</source>
        <extracomment>A check box: change the busy channel lockout. &amp; marks the access key, unique within its window.</extracomment>
        <translation>繁忙锁定(&amp;B)</translation>
    </message>
    <message id="8423">
        <source>V&amp;OX</source>
        <extracomment>A check box: change voice-operated transmit. &amp; marks the access key, unique within its window.</extracomment>
        <translation>声控(&amp;O)</translation>
    </message>
    <message id="8424">
        <source>OPT&amp;ION</source>
        <extracomment>A check box: change the OPTION field. &amp; marks the access key, unique within its window.</extracomment>
        <translation>可选(&amp;I)</translation>
    </message>
    <message id="8425">
        <source>&amp;Name</source>
        <extracomment>A check box: give every channel this name. &amp; marks the access key, unique within its window.</extracomment>
        <translation>信道名称(&amp;N)</translation>
    </message>
    <message id="8426">
        <source>Tx Freq at Rx Freq pl&amp;us (MHz)</source>
        <extracomment>A check box: TX becomes RX plus this offset in MHz, minus for below (a repeater pair). &amp; marks the access key, unique within its window.</extracomment>
        <translation>发射频率 = 接收频率加(&amp;U)（兆赫）</translation>
    </message>
    <message id="8427">
        <source>S&amp;hift Rx and Tx Freq by (kHz)</source>
        <extracomment>A check box: move RX and TX by this many kHz, minus for down. &amp; marks the access key, unique within its window.</extracomment>
        <translation>接收和发射频率移动(&amp;H)（千赫）</translation>
    </message>
    <message id="8428">
        <source>Name pre&amp;fix</source>
        <extracomment>A check box: put this text before each channel's name. &amp; marks the access key, unique within its window.</extracomment>
        <translation>名称前缀(&amp;F)</translation>
    </message>
    <message id="8429">
        <source>Name se&amp;quence from</source>
        <extracomment>A check box: number the names from this start, CH01, CH02 ... &amp; marks the access key, unique within its window.</extracomment>
        <translation>名称编号起始(&amp;Q)</translation>
    </message>
    <message id="8430">
        <source>Change %1</source>
        <extracomment>The accessible name of a check box: %1 is the field it changes.</extracomment>
        <translation>更改%1</translation>
    </message>
    <message id="8431">
        <source>Pre&amp;view:</source>
        <extracomment>The label of the table of what becomes of each selected channel. &amp; marks the access key, unique within its window.</extracomment>
        <translation>预览(&amp;V)：</translation>
    </message>
    <message id="8432">
        <source>&amp;Apply</source>
        <extracomment>The button that stores the change as one undo step. &amp; marks the access key, unique within its window.</extracomment>
        <translation>应用(&amp;A)</translation>
    </message>
    <message id="8433">
        <source>changes</source>
        <extracomment>A result in the preview: the channel changes as asked.</extracomment>
        <translation>将更改</translation>
    </message>
    <message id="8434">
        <source>no change</source>
        <extracomment>A result in the preview: the channel already holds what was asked.</extracomment>
        <translation>不变</translation>
    </message>
    <message id="8435">
        <source>skipped</source>
        <extracomment>A result in the preview: the channel is not programmed and is left empty.</extracomment>
        <translation>跳过</translation>
    </message>
    <message id="8436">
        <source>refused</source>
        <extracomment>A result in the preview: a value does not fit the channel, which stays as it is.</extracomment>
        <translation>拒绝</translation>
    </message>
    <message id="8437">
        <source>Change: %1, no change: %2, skipped: %3, refused: %4</source>
        <extracomment>The counts under the preview: numbers of channels.</extracomment>
        <translation>更改：%1，不变：%2，跳过：%3，拒绝：%4</translation>
    </message>
    <message id="8438">
        <source>%1 "%2": %3</source>
        <extracomment>A note in the preview: %1 the field, %2 the value asked, %3 what happened to it.</extracomment>
        <translation>%1“%2”：%3</translation>
    </message>
    <message id="8460">
        <source>Writing to the programming cable adapters present: %1. Only USB serial adapters of the cables the program knows are taken; add any other port with --port.</source>
        <extracomment>%1: the devices, separated by commas</extracomment>
        <translation>将写入以下写频线适配器：%1。只会选用本程序认识的写频线 USB 串口适配器；其他端口请用 --port 指定。</translation>
    </message>
    <message id="8461">
        <source>No USB serial adapter of a programming cable is present (other serial ports are left alone). Plug in the cable, or name the port with --port.</source>
        <translation>没有找到写频线的 USB 串口适配器（其他串口不会被使用）。请插入写频线，或用 --port 指定端口。</translation>
    </message>
    <message id="8462">
        <source>%1 (cable adapter)</source>
        <extracomment>%1: the USB vendor:product; marks an adapter of a programming cable in the port lists</extracomment>
        <translation>%1（写频线适配器）</translation>
    </message>
    <message id="8503">
        <source>Compare &amp;With...</source>
        <extracomment>A File menu entry: opens another radio file side by side with this one. &amp; marks the access key, unique in its menu.</extracomment>
        <translation>比较(&amp;W)...</translation>
    </message>
    <message id="8504">
        <source>Compare with %1</source>
        <extracomment>Title of the compare window: %1 the file compared with</extracomment>
        <translation>与 %1 比较</translation>
    </message>
    <message id="8505">
        <source>This radio</source>
        <extracomment>Heading of the left half of the compare window: the open document</extracomment>
        <translation>本机</translation>
    </message>
    <message id="8506">
        <source>Compared</source>
        <extracomment>Heading of the right half of the compare window: the radio file compared with</extracomment>
        <translation>比较对象</translation>
    </message>
    <message id="8507">
        <source>&amp;Hide unchanged channels</source>
        <extracomment>Check box of the compare window. &amp; marks the access key, unique in the window.</extracomment>
        <translation>隐藏未改变的信道(&amp;H)</translation>
    </message>
    <message id="8508">
        <source>&amp;Next Difference</source>
        <extracomment>Button of the compare window (F8). &amp; marks the access key, unique in the window.</extracomment>
        <translation>下一处差异(&amp;N)</translation>
    </message>
    <message id="8509">
        <source>&amp;Previous Difference</source>
        <extracomment>Button of the compare window (Shift+F8). &amp; marks the access key, unique in the window.</extracomment>
        <translation>上一处差异(&amp;P)</translation>
    </message>
    <message id="8510">
        <source>&amp;Copy Channels to This Side</source>
        <extracomment>Button of the compare window: the selected channels of the compared radio replace those of this radio. &amp; marks the access key.</extracomment>
        <translation>将信道复制到本机(&amp;C)</translation>
    </message>
    <message id="8511">
        <source>Copy &amp;Section to This Side</source>
        <extracomment>Button of the compare window: a settings section of the compared radio replaces this radio's. &amp; marks the access key.</extracomment>
        <translation>将设置部分复制到本机(&amp;S)</translation>
    </message>
    <message id="8512">
        <source>Copy from Compared Radio</source>
        <extracomment>Name of the undo step of a copy in the compare window</extracomment>
        <translation>从比较对象复制</translation>
    </message>
    <message id="8513">
        <source>%1: same</source>
        <extracomment>What a screen reader says of a channel row of the compare window that is the same on both sides: %1 Channel 5</extracomment>
        <translation>%1：相同</translation>
    </message>
    <message id="8514">
        <source>The two radios are the same.</source>
        <extracomment>Status line of the compare window</extracomment>
        <translation>两台对讲机完全相同。</translation>
    </message>
    <message id="8515">
        <source>Channels that differ: %1, settings sections that differ: %2</source>
        <extracomment>Status line of the compare window</extracomment>
        <translation>不同的信道：%1，不同的设置部分：%2</translation>
    </message>
    <message id="8516">
        <source>%1 cannot be compared: %2</source>
        <extracomment>Message: %1 the file, %2 why</extracomment>
        <translation>无法比较 %1：%2</translation>
    </message>
    <message id="8517">
        <source>Channels side by side</source>
        <extracomment>Accessible name of the channel table of the compare window</extracomment>
        <translation>并排的信道</translation>
    </message>
    <message id="8518">
        <source>Settings that differ</source>
        <extracomment>Accessible name and heading of the settings list of the compare window</extracomment>
        <translation>不同的设置</translation>
    </message>
    <message id="8519">
        <source>Setting</source>
        <extracomment>Column heading of the settings list of the compare window</extracomment>
        <translation>设置项</translation>
    </message>
    <message id="8520">
        <source>Radio files (*.dat *.yaml *.yml);;All files (*)</source>
        <extracomment>File type filter of Compare With</extracomment>
        <translation>对讲机文件 (*.dat *.yaml *.yml);;所有文件 (*)</translation>
    </message>
    <message id="8521">
        <source>≠ marks a value that differs.</source>
        <extracomment>Note under the channel table of the compare window</extracomment>
        <translation>≠ 表示不同的值。</translation>
    </message>
    <message id="8601">
        <source>ScanMode</source>
        <extracomment>The caption of the optional feature that chooses how the radio scans (time or carrier operated).</extracomment>
        <translation>扫描模式</translation>
    </message>
    <message id="9300">
        <source>--lang %1: no such language. The languages present: %2.</source>
        <extracomment>%1 is the code the user typed; %2 lists every language as "code (name)"</extracomment>
        <translation>--lang %1：没有这种语言。现有的语言：%2。</translation>
    </message>
    <message id="8651">
        <source>AllChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>全部信道</translation>
    </message>
    <message id="8652">
        <source>FromChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>从信道</translation>
    </message>
    <message id="8653">
        <source>ToChannel</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>到信道</translation>
    </message>
    <message id="8654">
        <source>InceptFreq(Mhz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>起始频率(Mhz)</translation>
    </message>
    <message id="8655">
        <source>RXStep(KHz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>接收步进(KHz)</translation>
    </message>
    <message id="8656">
        <source>TXStep(KHz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>发射步进(KHz)</translation>
    </message>
    <message id="8657">
        <source>Offset Freq(Mhz)</source>
        <extracomment>A caption of the block edit window, written as one phrase; the English and Chinese are the words joined without a space, as the window has always shown them.</extracomment>
        <translation>偏移频率(Mhz)</translation>
    </message>
    <message id="9500">
        <source>Compare with &amp;Radio on the Cable...</source>
        <extracomment>File menu: reads the radio on the programming cable and compares it with the open radio</extracomment>
        <translation>与电缆上的对讲机比较(&amp;R)...</translation>
    </message>
    <message id="9501">
        <source>Reading the radio to compare</source>
        <extracomment>Title of the progress window while the radio is read for a comparison</extracomment>
        <translation>正在读取对讲机以进行比较</translation>
    </message>
    <message id="9502">
        <source>Radio on COM%1</source>
        <extracomment>The compared side when it is the radio read on the cable; %1 is the port number</extracomment>
        <translation>COM%1 上的对讲机</translation>
    </message>
    <message id="9100">
        <source>A part of this program is missing: %1. Reinstall the program.</source>
        <extracomment>%1 is the path of a module file of the program</extracomment>
        <translation>本程序缺少一个组件：%1。请重新安装本程序。</translation>
    </message>
    <message id="9101">
        <source>A part of this program cannot be loaded: %1 (%2). Reinstall the program.</source>
        <extracomment>%1 is the path of a module file, %2 the system's reason</extracomment>
        <translation>无法加载本程序的一个组件：%1（%2）。请重新安装本程序。</translation>
    </message>
    <message id="9102">
        <source>The text holds more than %1 values; a radio text holds far fewer.</source>
        <extracomment>aliases in the text count each time they are used</extracomment>
        <translation>该文本包含超过 %1 个值；对讲机文本的值远少于此。</translation>
    </message>
    <message id="9301">
        <source>this line is indented differently from the keys beside it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>此行的缩进与同级的键不一致</translation>
    </message>
    <message id="9302">
        <source>this line is indented differently from the list entries beside it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>此行的缩进与同级的列表项不一致</translation>
    </message>
    <message id="9303">
        <source>a "{" is not closed by a "}"</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>“{”没有对应的“}”</translation>
    </message>
    <message id="9304">
        <source>a "[" is not closed by a "]"</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>“[”没有对应的“]”</translation>
    </message>
    <message id="9305">
        <source>a ":" where no key can begin: a key indented too far, or a value with ": " in it that needs quotes</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>此处不能开始一个键却出现了“:”：键缩进过多，或值中含有“: ”需要加引号</translation>
    </message>
    <message id="9306">
        <source>a list entry ("- ") where a key was expected</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>此处应为键，却出现了列表项（“- ”）</translation>
    </message>
    <message id="9307">
        <source>a "]" or "}" that closes nothing</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>多余的“]”或“}”</translation>
    </message>
    <message id="9308">
        <source>an unknown escape in a double-quoted value: write a backslash as \\ or use single quotes</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>双引号值中有未知的转义：反斜杠请写成 \\，或改用单引号</translation>
    </message>
    <message id="9309">
        <source>a quoted value is not closed</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>带引号的值没有闭合</translation>
    </message>
    <message id="9310">
        <source>an alias (*name) names no anchor (&amp;name) before it</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>别名（*名称）在它之前没有对应的锚点（&amp;名称）</translation>
    </message>
    <message id="9311">
        <source>the text is not valid YAML here</source>
        <extracomment>a YAML syntax error of a radio text, after FILE:LINE:COLUMN</extracomment>
        <translation>此处的文本不是有效的 YAML</translation>
    </message>
    <message id="9200">
        <source>Joining a group would not help: only %1 may open it. A udev rule's "uaccess" tag would not help either: it gives access only to the user at this computer's own screen and keyboard, and this user is logged in from elsewhere. Ask the administrator to give the adapter a group this user may join, for example with a udev rule that sets GROUP="dialout", MODE="0660".</source>
        <extracomment>%1 is filled in when the text is shown: keep it. Keep GROUP="dialout", MODE="0660" as it stands: it is what the administrator writes in the rule.</extracomment>
        <translation>加入用户组也没有用：只有 %1 可以打开它。udev 规则的 "uaccess" 标记同样没有用：它只给坐在这台电脑前、使用它自己的屏幕和键盘的用户开放访问，而当前用户是从别处登录的。请管理员给该适配器设一个当前用户可以加入的用户组，例如用一条设置 GROUP="dialout", MODE="0660" 的 udev 规则。</translation>
    </message>
</context>
</TS>
