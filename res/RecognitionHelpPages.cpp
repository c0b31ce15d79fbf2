/*
 * Builds the recognition page's help page as one HTML document. It picks one of the per-language
 * instruction texts in kPages, wraps it in html and body tags, then fills the two placeholders
 * with the NEXT button's caption and the support address. kPages is indexed directly by the value
 * SelectTextLanguage returns, so its entries must stay in that numbering's order and cover each
 * value it can give. Both inserted values pass through EscapeHtml first, so characters that HTML
 * reads as markup appear as plain text instead.
 */
#include "res/RecognitionHelpPages.h"

#include "text/UiLanguage.h"

namespace
{
// clang-format off
// {next} stands for the NEXT caption, {support} for the support address.
const char* const kPages[UI_LANG_COUNT] = {
    /* en */
    "<h3>Connecting your headset</h3>"
    "<ol><li>Switch the headset off.</li>"
    "<li>Connect it to a USB port of this computer with the supplied USB cable. "
    "Use a port of the computer itself rather than a USB hub.</li>"
    "<li>Connect only one headset at a time.</li>"
    "<li>Press the [{next} &gt;] button.</li></ol>"
    "<p>If the headset is not recognised, try another USB port or cable, "
    "then switch the headset off and connect it again.</p>"
    "<p>Technical support: <a href=\"mailto:{support}\">{support}</a></p>",
    /* fr */
    "<h3>Connexion de votre casque</h3>"
    "<ol><li>Éteignez le casque.</li>"
    "<li>Connectez-le à un port USB de cet ordinateur avec le câble USB fourni. "
    "Utilisez un port de l'ordinateur lui-même plutôt qu'un concentrateur USB.</li>"
    "<li>Ne connectez qu'un seul casque à la fois.</li>"
    "<li>Appuyez sur le bouton [{next} &gt;].</li></ol>"
    "<p>Si le casque n'est pas reconnu, essayez un autre port ou un autre câble USB, "
    "puis éteignez le casque et connectez-le à nouveau.</p>"
    "<p>Support technique : <a href=\"mailto:{support}\">{support}</a></p>",
    /* de */
    "<h3>Headset anschließen</h3>"
    "<ol><li>Schalten Sie das Headset aus.</li>"
    "<li>Verbinden Sie es mit dem mitgelieferten USB-Kabel mit einem USB-Anschluss dieses Computers. "
    "Verwenden Sie einen Anschluss am Computer selbst statt eines USB-Hubs.</li>"
    "<li>Schließen Sie immer nur ein Headset an.</li>"
    "<li>Klicken Sie auf die Schaltfläche [{next} &gt;].</li></ol>"
    "<p>Wird das Headset nicht erkannt, versuchen Sie einen anderen USB-Anschluss oder ein anderes Kabel, "
    "schalten Sie das Headset dann aus und schließen Sie es erneut an.</p>"
    "<p>Technischer Support: <a href=\"mailto:{support}\">{support}</a></p>",
    /* it */
    "<h3>Collegamento dell'auricolare</h3>"
    "<ol><li>Spegnere l'auricolare.</li>"
    "<li>Collegarlo a una porta USB di questo computer con il cavo USB in dotazione. "
    "Usare una porta del computer stesso anziché un hub USB.</li>"
    "<li>Collegare un solo auricolare alla volta.</li>"
    "<li>Premere il pulsante [{next} &gt;].</li></ol>"
    "<p>Se l'auricolare non viene riconosciuto, provare un'altra porta USB o un altro cavo, "
    "quindi spegnere l'auricolare e collegarlo di nuovo.</p>"
    "<p>Assistenza tecnica: <a href=\"mailto:{support}\">{support}</a></p>",
    /* ja */
    "<h3>ヘッドセットの接続</h3>"
    "<ol><li>ヘッドセットの電源を切ってください。</li>"
    "<li>付属のUSBケーブルで、このコンピューターのUSBポートに接続してください。"
    "USBハブではなく、コンピューター本体のポートを使用してください。</li>"
    "<li>一度に接続するヘッドセットは1台だけにしてください。</li>"
    "<li>[{next} &gt;] ボタンを押してください。</li></ol>"
    "<p>ヘッドセットが認識されない場合は、別のUSBポートまたはケーブルを試し、"
    "ヘッドセットの電源を切ってからもう一度接続してください。</p>"
    "<p>テクニカルサポート: <a href=\"mailto:{support}\">{support}</a></p>",
    /* ko */
    "<h3>헤드셋 연결</h3>"
    "<ol><li>헤드셋의 전원을 끄세요.</li>"
    "<li>제공된 USB 케이블로 이 컴퓨터의 USB 포트에 연결하세요. "
    "USB 허브 대신 컴퓨터 본체의 포트를 사용하세요.</li>"
    "<li>한 번에 헤드셋 한 대만 연결하세요.</li>"
    "<li>[{next} &gt;] 버튼을 누르세요.</li></ol>"
    "<p>헤드셋이 인식되지 않으면 다른 USB 포트나 케이블을 사용해 본 후 "
    "헤드셋의 전원을 끄고 다시 연결하세요.</p>"
    "<p>기술 지원: <a href=\"mailto:{support}\">{support}</a></p>",
    /* es */
    "<h3>Conexión del auricular</h3>"
    "<ol><li>Apague el auricular.</li>"
    "<li>Conéctelo a un puerto USB de este ordenador con el cable USB suministrado. "
    "Utilice un puerto del propio ordenador en lugar de un concentrador USB.</li>"
    "<li>Conecte un solo auricular cada vez.</li>"
    "<li>Pulse el botón [{next} &gt;].</li></ol>"
    "<p>Si el auricular no se reconoce, pruebe con otro puerto USB u otro cable "
    "y, a continuación, apague el auricular y vuelva a conectarlo.</p>"
    "<p>Servicio técnico: <a href=\"mailto:{support}\">{support}</a></p>",
    /* nl */
    "<h3>Uw headset aansluiten</h3>"
    "<ol><li>Schakel de headset uit.</li>"
    "<li>Sluit hem met de meegeleverde USB-kabel aan op een USB-poort van deze computer. "
    "Gebruik een poort van de computer zelf in plaats van een USB-hub.</li>"
    "<li>Sluit steeds maar één headset tegelijk aan.</li>"
    "<li>Klik op de knop [{next} &gt;].</li></ol>"
    "<p>Wordt de headset niet herkend, probeer dan een andere USB-poort of kabel, "
    "schakel de headset uit en sluit hem opnieuw aan.</p>"
    "<p>Technische ondersteuning: <a href=\"mailto:{support}\">{support}</a></p>",
    /* ru */
    "<h3>Подключение гарнитуры</h3>"
    "<ol><li>Выключите гарнитуру.</li>"
    "<li>Подключите её к USB-порту этого компьютера с помощью прилагаемого USB-кабеля. "
    "Используйте порт самого компьютера, а не USB-концентратор.</li>"
    "<li>Подключайте только одну гарнитуру за раз.</li>"
    "<li>Нажмите кнопку [{next} &gt;].</li></ol>"
    "<p>Если гарнитура не распознаётся, попробуйте другой USB-порт или кабель, "
    "затем выключите гарнитуру и подключите её снова.</p>"
    "<p>Техническая поддержка: <a href=\"mailto:{support}\">{support}</a></p>",
    /* zh */
    "<h3>连接耳机</h3>"
    "<ol><li>关闭耳机电源。</li>"
    "<li>使用随附的USB数据线将耳机连接到本电脑的USB端口。"
    "请使用电脑本身的端口，不要使用USB集线器。</li>"
    "<li>每次只连接一个耳机。</li>"
    "<li>按 [{next} &gt;] 按钮。</li></ol>"
    "<p>如果无法识别耳机，请换用其他USB端口或数据线，"
    "然后关闭耳机电源并重新连接。</p>"
    "<p>技术支持：<a href=\"mailto:{support}\">{support}</a></p>",
    /* fi */
    "<h3>Kuulokkeiden liittäminen</h3>"
    "<ol><li>Sammuta kuulokkeet.</li>"
    "<li>Liitä ne tämän tietokoneen USB-porttiin mukana toimitetulla USB-kaapelilla. "
    "Käytä tietokoneen omaa porttia USB-keskittimen sijaan.</li>"
    "<li>Liitä vain yhdet kuulokkeet kerrallaan.</li>"
    "<li>Paina [{next} &gt;] -painiketta.</li></ol>"
    "<p>Jos kuulokkeita ei tunnisteta, kokeile toista USB-porttia tai kaapelia, "
    "sammuta sitten kuulokkeet ja liitä ne uudelleen.</p>"
    "<p>Tekninen tuki: <a href=\"mailto:{support}\">{support}</a></p>",
    /* cs */
    "<h3>Připojení náhlavní soupravy</h3>"
    "<ol><li>Vypněte náhlavní soupravu.</li>"
    "<li>Připojte ji dodaným kabelem USB k portu USB tohoto počítače. "
    "Použijte port přímo na počítači, ne rozbočovač USB.</li>"
    "<li>Připojujte vždy jen jednu náhlavní soupravu.</li>"
    "<li>Stiskněte tlačítko [{next} &gt;].</li></ol>"
    "<p>Pokud náhlavní souprava není rozpoznána, zkuste jiný port USB nebo kabel, "
    "potom soupravu vypněte a připojte ji znovu.</p>"
    "<p>Technická podpora: <a href=\"mailto:{support}\">{support}</a></p>",
    /* pl */
    "<h3>Podłączanie zestawu słuchawkowego</h3>"
    "<ol><li>Wyłącz zestaw słuchawkowy.</li>"
    "<li>Podłącz go dołączonym kablem USB do portu USB tego komputera. "
    "Użyj portu samego komputera, a nie koncentratora USB.</li>"
    "<li>Podłączaj tylko jeden zestaw słuchawkowy naraz.</li>"
    "<li>Naciśnij przycisk [{next} &gt;].</li></ol>"
    "<p>Jeśli zestaw słuchawkowy nie zostanie rozpoznany, spróbuj innego portu USB lub kabla, "
    "a następnie wyłącz zestaw i podłącz go ponownie.</p>"
    "<p>Pomoc techniczna: <a href=\"mailto:{support}\">{support}</a></p>",
};
// clang-format on

CString EscapeHtml(const CString& text)
{
    // Works on a copy, so the caller's string is left untouched. Each Replace below maps one
    // character to its HTML entity.
    CString escaped = text;
    // Ampersands must go first. The entities added by the later steps begin with "&", and escaping
    // them a second time would turn "a<b" into "a&amp;lt;b" instead of "a&lt;b".
    escaped.Replace("&", "&amp;");
    // Angle brackets become entities, so a caption or address cannot open or close a tag: "<x>"
    // turns into "&lt;x&gt;".
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    // The double quote matters for the support address, which lands inside the double-quoted
    // mailto href, where a bare quote would end the attribute early. Single quotes are left as
    // they are, since no placeholder sits in a single-quoted attribute.
    escaped.Replace("\"", "&quot;");
    return escaped;
}
} // namespace

// The caller passes the caption as it reads on the NEXT button in the current language. That text
// is shown inside the instruction's brackets, so both strings are inserted as text, not markup.
CString GetRecognitionHelpPage(int language, const CString& nextCaption, const CString& supportAddress)
{
    // The html and body frame is added here rather than in each kPages entry. Each of the thirteen
    // texts therefore holds only its body markup: a heading, an ordered list and two paragraphs.
    CString page = "<html><body>";
    // The index comes from SelectTextLanguage rather than from language itself, so the caller's
    // number is never used to index kPages directly.
    page += kPages[SelectTextLanguage(language)];
    page += "</body></html>";
    // Placeholders are filled only after the page is assembled, so one pass serves every language.
    // Each page holds {next} once, inside "[{next} &gt;]", so a caption "Next" renders as "[Next
    // >]".
    page.Replace("{next}", EscapeHtml(nextCaption));
    // {support} appears twice on every page, once as the mailto target and once as the visible
    // link text. Both places receive the same escaped address.
    page.Replace("{support}", EscapeHtml(supportAddress));
    return page;
}
