// The status-line texts of the pages: ready, in progress, succeeded, failed.
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

namespace
{

// The status word from which the device is in firmware management mode.
constexpr int FIRMWARE_MANAGEMENT_STATUS = 0x8000;

// The row of a page in the operation tables below: recognition, update,
// restore, then one row for the three setting pages; -1 for any other page.
int OperationRow(int page)
{
    if (page < 2 || page > 7)
        return -1;
    return page < 5 ? page - 2 : 3;
}

CString SelectOperationText(const LanguageTexts (&rows)[4], int page, int language)
{
    const int row = OperationRow(page);
    return row < 0 ? CString() : CString(SelectText(rows[row], language));
}

} // namespace

// clang-format off
// Page 1: the NEXT caption, bare in English, in corner brackets in Japanese and
// in square brackets in the other languages (Korean names it as a button, so
// that no particle has to follow the caption).
LanguageTexts g_formatProceed = {
    /* en */ "Press %s to proceed.",
    /* fr */ "Appuyez sur [%s] pour continuer.",
    /* de */ "Klicken Sie auf [%s], um fortzufahren.",
    /* it */ "Premere [%s] per procedere.",
    /* ja */ "「%s」を押して続行してください。",
    /* ko */ "계속하려면 [%s] 버튼을 누르십시오.",
    /* es */ "Pulse [%s] para continuar.",
    /* nl */ "Klik op [%s] om door te gaan.",
    /* ru */ "Нажмите [%s], чтобы продолжить.",
    /* zh */ "请按[%s]继续。",
    /* fi */ "Jatka painamalla [%s].",
    /* cs */ "Pokračujte stisknutím [%s].",
    /* pl */ "Naciśnij [%s], aby kontynuować.",
};

LanguageTexts g_formatReadyFor = {
    /* en */ "Ready for %s",
    /* fr */ "Prêt pour %s",
    /* de */ "Bereit für %s",
    /* it */ "Pronto per %s",
    /* ja */ "%sの準備完了",
    /* ko */ "%s 준비 완료",
    /* es */ "Listo para %s",
    /* nl */ "Klaar voor %s",
    /* ru */ "Можно начать: %s",
    /* zh */ "%s 已准备就绪",
    /* fi */ "Voit aloittaa: %s",
    /* cs */ "Připraveno: %s",
    /* pl */ "Można rozpocząć: %s",
};

// Filled twice: first the backup notice into "%s", which turns "%%s" into the
// placeholder of the page title.
LanguageTexts g_formatReadyForWithoutBackup = {
    /* en */ "Ready for %%s. %s",
    /* fr */ "Prêt pour %%s. %s",
    /* de */ "Bereit für %%s. %s",
    /* it */ "Pronto per %%s. %s",
    /* ja */ "%%sの準備完了。%s",
    /* ko */ "%%s 준비 완료. %s",
    /* es */ "Listo para %%s. %s",
    /* nl */ "Klaar voor %%s. %s",
    /* ru */ "Можно начать: %%s. %s",
    /* zh */ "%%s 已准备就绪。%s",
    /* fi */ "Voit aloittaa: %%s. %s",
    /* cs */ "Připraveno: %%s. %s",
    /* pl */ "Można rozpocząć: %%s. %s",
};
// clang-format on

CString GetTextReadyForPage(int page, int statusWord, int language)
{
    if (page < 1 || page > 7)
        return CString();
    if (page == 1)
        return CString::Formatted(SelectText(g_formatProceed, language), GetTextNext(language));
    CString pattern = SelectText(g_formatReadyFor, language);
    if ((page == 3 || page == 4) && statusWord >= FIRMWARE_MANAGEMENT_STATUS)
        pattern = CString::Formatted(SelectText(g_formatReadyForWithoutBackup, language),
                                     GetTextCannotMakeBackupFirmware(language));
    return CString::Formatted(pattern, GetTextPageTitle(page, language));
}

// clang-format off
CString GetTextPageInProgress(int page, int /*statusWord*/, int language)
{
    static constexpr LanguageTexts rows[4] = {
        {
            /* en */ "On recognizing device.",
            /* fr */ "Reconnaissance de l'appareil en cours.",
            /* de */ "Gerät wird erkannt.",
            /* it */ "Riconoscimento del dispositivo in corso.",
            /* ja */ "デバイスを認識しています。",
            /* ko */ "장치를 인식하는 중입니다.",
            /* es */ "Reconociendo el dispositivo.",
            /* nl */ "Apparaat wordt herkend.",
            /* ru */ "Распознавание устройства.",
            /* zh */ "正在识别设备。",
            /* fi */ "Laitetta tunnistetaan.",
            /* cs */ "Probíhá rozpoznávání zařízení.",
            /* pl */ "Trwa rozpoznawanie urządzenia.",
        },
        {
            /* en */ "On updating firmware.",
            /* fr */ "Mise à jour du micrologiciel en cours.",
            /* de */ "Firmware wird aktualisiert.",
            /* it */ "Aggiornamento del firmware in corso.",
            /* ja */ "ファームウェアをアップデートしています。",
            /* ko */ "펌웨어를 업데이트하는 중입니다.",
            /* es */ "Actualizando el firmware.",
            /* nl */ "Firmware wordt bijgewerkt.",
            /* ru */ "Обновление прошивки.",
            /* zh */ "正在更新固件。",
            /* fi */ "Laiteohjelmistoa päivitetään.",
            /* cs */ "Probíhá aktualizace firmwaru.",
            /* pl */ "Trwa aktualizacja oprogramowania układowego.",
        },
        {
            /* en */ "On restoring firmware.",
            /* fr */ "Restauration du micrologiciel en cours.",
            /* de */ "Firmware wird wiederhergestellt.",
            /* it */ "Ripristino del firmware in corso.",
            /* ja */ "ファームウェアを復元しています。",
            /* ko */ "펌웨어를 복원하는 중입니다.",
            /* es */ "Restaurando el firmware.",
            /* nl */ "Firmware wordt hersteld.",
            /* ru */ "Восстановление прошивки.",
            /* zh */ "正在恢复固件。",
            /* fi */ "Laiteohjelmistoa palautetaan.",
            /* cs */ "Probíhá obnovení firmwaru.",
            /* pl */ "Trwa przywracanie oprogramowania układowego.",
        },
        {
            /* en */ "On saving device setting.",
            /* fr */ "Enregistrement des paramètres de l'appareil en cours.",
            /* de */ "Geräteeinstellungen werden gespeichert.",
            /* it */ "Salvataggio delle impostazioni del dispositivo in corso.",
            /* ja */ "デバイス設定を保存しています。",
            /* ko */ "장치 설정을 저장하는 중입니다.",
            /* es */ "Guardando la configuración del dispositivo.",
            /* nl */ "Apparaatinstellingen worden opgeslagen.",
            /* ru */ "Сохранение настроек устройства.",
            /* zh */ "正在保存设备设置。",
            /* fi */ "Laitteen asetuksia tallennetaan.",
            /* cs */ "Probíhá ukládání nastavení zařízení.",
            /* pl */ "Trwa zapisywanie ustawień urządzenia.",
        },
    };
    return SelectOperationText(rows, page, language);
}

CString GetTextPageSucceeded(int page, int /*statusWord*/, int language)
{
    // Page 1 only follows a return to the WELCOME page with a device in firmware
    // management mode; its caller fills the one placeholder with the ready text
    // of page 2.
    static constexpr LanguageTexts deviceSelected = {
        /* en */ "Device selected. %s",
        /* fr */ "Appareil sélectionné. %s",
        /* de */ "Gerät ausgewählt. %s",
        /* it */ "Dispositivo selezionato. %s",
        /* ja */ "デバイスが選択されました。%s",
        /* ko */ "장치가 선택되었습니다. %s",
        /* es */ "Dispositivo seleccionado. %s",
        /* nl */ "Apparaat geselecteerd. %s",
        /* ru */ "Устройство выбрано. %s",
        /* zh */ "已选择设备。%s",
        /* fi */ "Laite valittu. %s",
        /* cs */ "Zařízení vybráno. %s",
        /* pl */ "Wybrano urządzenie. %s",
    };
    // Recognition keeps a placeholder for the ready text of the next page;
    // Korean, Finnish and Czech put no full stop before it.
    static constexpr LanguageTexts rows[4] = {
        {
            /* en */ "Device recognized successfully. %s",
            /* fr */ "Appareil reconnu avec succès. %s",
            /* de */ "Gerät erfolgreich erkannt. %s",
            /* it */ "Dispositivo riconosciuto correttamente. %s",
            /* ja */ "デバイスが正常に認識されました。%s",
            /* ko */ "장치 인식 성공: %s",
            /* es */ "Dispositivo reconocido correctamente. %s",
            /* nl */ "Apparaat succesvol herkend. %s",
            /* ru */ "Устройство успешно распознано. %s",
            /* zh */ "设备识别成功。%s",
            /* fi */ "Laite tunnistettu onnistuneesti: %s",
            /* cs */ "Zařízení bylo úspěšně rozpoznáno: %s",
            /* pl */ "Urządzenie zostało rozpoznane. %s",
        },
        {
            /* en */ "Firmware updated successfully",
            /* fr */ "Micrologiciel mis à jour avec succès",
            /* de */ "Firmware erfolgreich aktualisiert",
            /* it */ "Firmware aggiornato correttamente",
            /* ja */ "ファームウェアのアップデートに成功しました",
            /* ko */ "펌웨어 업데이트 성공",
            /* es */ "Firmware actualizado correctamente",
            /* nl */ "Firmware succesvol bijgewerkt",
            /* ru */ "Прошивка успешно обновлена",
            /* zh */ "固件更新成功",
            /* fi */ "Laiteohjelmisto päivitetty onnistuneesti",
            /* cs */ "Firmware byl úspěšně aktualizován",
            /* pl */ "Oprogramowanie układowe zostało zaktualizowane",
        },
        {
            /* en */ "Firmware restored successfully",
            /* fr */ "Micrologiciel restauré avec succès",
            /* de */ "Firmware erfolgreich wiederhergestellt",
            /* it */ "Firmware ripristinato correttamente",
            /* ja */ "ファームウェアの復元に成功しました",
            /* ko */ "펌웨어 복원 성공",
            /* es */ "Firmware restaurado correctamente",
            /* nl */ "Firmware succesvol hersteld",
            /* ru */ "Прошивка успешно восстановлена",
            /* zh */ "固件恢复成功",
            /* fi */ "Laiteohjelmisto palautettu onnistuneesti",
            /* cs */ "Firmware byl úspěšně obnoven",
            /* pl */ "Oprogramowanie układowe zostało przywrócone",
        },
        {
            /* en */ "Device setting saved successfully",
            /* fr */ "Paramètres de l'appareil enregistrés avec succès",
            /* de */ "Geräteeinstellungen erfolgreich gespeichert",
            /* it */ "Impostazioni del dispositivo salvate correttamente",
            /* ja */ "デバイス設定の保存に成功しました",
            /* ko */ "장치 설정 저장 성공",
            /* es */ "Configuración del dispositivo guardada correctamente",
            /* nl */ "Apparaatinstellingen succesvol opgeslagen",
            /* ru */ "Настройки устройства успешно сохранены",
            /* zh */ "设备设置保存成功",
            /* fi */ "Laitteen asetukset tallennettu onnistuneesti",
            /* cs */ "Nastavení zařízení bylo úspěšně uloženo",
            /* pl */ "Ustawienia urządzenia zostały zapisane",
        },
    };
    if (page == 1)
        return SelectText(deviceSelected, language);
    return SelectOperationText(rows, page, language);
}

namespace
{
bool EndsWithWideStop(int language)
{
    const int shown = SelectTextLanguage(language);
    return shown == UI_LANG_JAPANESE || shown == UI_LANG_CHINESE;
}
} // namespace

CString JoinFailureAndReason(const CString& failure, const CString& reason, int language)
{
    return failure + (EndsWithWideStop(language) ? "\xE3\x80\x82" : ". ") + reason;
}

CString EndSentence(const CString& sentence, int language)
{
    return sentence + (EndsWithWideStop(language) ? "\xE3\x80\x82" : ".");
}

CString GetTextPageFailed(int page, int /*statusWord*/, int language)
{
    static constexpr LanguageTexts rows[4] = {
        {
            /* en */ "Failed to recognize device",
            /* fr */ "Échec de la reconnaissance de l'appareil",
            /* de */ "Gerät konnte nicht erkannt werden",
            /* it */ "Riconoscimento del dispositivo non riuscito",
            /* ja */ "デバイスの認識に失敗しました",
            /* ko */ "장치 인식 실패",
            /* es */ "Error al reconocer el dispositivo",
            /* nl */ "Herkennen van apparaat mislukt",
            /* ru */ "Не удалось распознать устройство",
            /* zh */ "设备识别失败",
            /* fi */ "Laitteen tunnistus epäonnistui",
            /* cs */ "Rozpoznání zařízení se nezdařilo",
            /* pl */ "Nie udało się rozpoznać urządzenia",
        },
        {
            /* en */ "Failed to update firmware",
            /* fr */ "Échec de la mise à jour du micrologiciel",
            /* de */ "Firmware konnte nicht aktualisiert werden",
            /* it */ "Aggiornamento del firmware non riuscito",
            /* ja */ "ファームウェアのアップデートに失敗しました",
            /* ko */ "펌웨어 업데이트 실패",
            /* es */ "Error al actualizar el firmware",
            /* nl */ "Bijwerken van firmware mislukt",
            /* ru */ "Не удалось обновить прошивку",
            /* zh */ "固件更新失败",
            /* fi */ "Laiteohjelmiston päivitys epäonnistui",
            /* cs */ "Aktualizace firmwaru se nezdařila",
            /* pl */ "Nie udało się zaktualizować oprogramowania układowego",
        },
        {
            /* en */ "Failed to restore firmware",
            /* fr */ "Échec de la restauration du micrologiciel",
            /* de */ "Firmware konnte nicht wiederhergestellt werden",
            /* it */ "Ripristino del firmware non riuscito",
            /* ja */ "ファームウェアの復元に失敗しました",
            /* ko */ "펌웨어 복원 실패",
            /* es */ "Error al restaurar el firmware",
            /* nl */ "Herstellen van firmware mislukt",
            /* ru */ "Не удалось восстановить прошивку",
            /* zh */ "固件恢复失败",
            /* fi */ "Laiteohjelmiston palautus epäonnistui",
            /* cs */ "Obnovení firmwaru se nezdařilo",
            /* pl */ "Nie udało się przywrócić oprogramowania układowego",
        },
        {
            /* en */ "Failed to save device setting",
            /* fr */ "Échec de l'enregistrement des paramètres de l'appareil",
            /* de */ "Geräteeinstellungen konnten nicht gespeichert werden",
            /* it */ "Salvataggio delle impostazioni del dispositivo non riuscito",
            /* ja */ "デバイス設定の保存に失敗しました",
            /* ko */ "장치 설정 저장 실패",
            /* es */ "Error al guardar la configuración del dispositivo",
            /* nl */ "Opslaan van apparaatinstellingen mislukt",
            /* ru */ "Не удалось сохранить настройки устройства",
            /* zh */ "设备设置保存失败",
            /* fi */ "Laitteen asetusten tallennus epäonnistui",
            /* cs */ "Uložení nastavení zařízení se nezdařilo",
            /* pl */ "Nie udało się zapisać ustawień urządzenia",
        },
    };
    return SelectOperationText(rows, page, language);
}

// Names the headset model; the Korean notice names none.
CString GetTextFirmwareVersionNotSupported(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Firmware version is not supported by the KORVI EVO. Update to the latest version of KORVI EVO firmware.",
        /* fr */ "Cette version du micrologiciel n'est pas prise en charge par le KORVI EVO. Installez la dernière version du micrologiciel du KORVI EVO.",
        /* de */ "Die Firmware-Version wird vom KORVI EVO nicht unterstützt. Aktualisieren Sie auf die neueste Firmware-Version des KORVI EVO.",
        /* it */ "La versione del firmware non è supportata dal KORVI EVO. Aggiornare all'ultima versione del firmware del KORVI EVO.",
        /* ja */ "このファームウェアバージョンはKORVI EVOではサポートされていません。KORVI EVOのファームウェアを最新バージョンにアップデートしてください。",
        /* ko */ "지원되지 않는 펌웨어 버전입니다. 먼저 최신 버전의 펌웨어로 업데이트하십시오.",
        /* es */ "La versión del firmware no es compatible con el KORVI EVO. Actualice a la última versión del firmware del KORVI EVO.",
        /* nl */ "Deze firmwareversie wordt niet ondersteund door de KORVI EVO. Werk bij naar de nieuwste firmware van de KORVI EVO.",
        /* ru */ "Эта версия прошивки не поддерживается KORVI EVO. Обновите KORVI EVO до последней версии прошивки.",
        /* zh */ "KORVI EVO 不支持此固件版本。请将 KORVI EVO 固件更新到最新版本。",
        /* fi */ "KORVI EVO ei tue tätä laiteohjelmistoversiota. Päivitä KORVI EVO:n laiteohjelmisto uusimpaan versioon.",
        /* cs */ "Tato verze firmwaru není podporována zařízením KORVI EVO. Aktualizujte firmware KORVI EVO na nejnovější verzi.",
        /* pl */ "Ta wersja oprogramowania układowego nie jest obsługiwana przez KORVI EVO. Zaktualizuj oprogramowanie układowe KORVI EVO do najnowszej wersji.",
    };
    return SelectText(texts, language);
}
// clang-format on
