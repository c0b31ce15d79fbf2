// The known products: display name, key name and header picture per id.
// Rows are in ascending id order, one per product. Regional twins of one
// model share a key name (and with it their settings archive and their server
// entries) and a picture; so do editions that differ only in what comes in
// the box.
#include "model/ProductTables.h"

#include <iterator>

namespace
{

// One catalog entry. The lookups find a row by its id, and the table holds each id once, so an id
// matches no more than one row.
struct ProductRow
{
    // The key for every lookup. The static_assert below rejects a table in which an id repeats or
    // comes after a larger one.
    ProductId id;
    const char* displayName; // at most 28 characters
    // The name used with keyName TRUE. Rows may share it, as 0x3142 and 0x3143 both give
    // "VEDRAN_CITY_DUO", so a key name does not lead back to a single id.
    const char* keyName;     // at most 19 letters, digits, '_', '-' or '.'
    // The picture that GetProductPictureId returns for this row. For 0x4210 it is only the
    // fallback when the reported variant code is not in kVariantPictures.
    int pictureId;
};

// clang-format off
constexpr ProductRow kProducts[] = {
    // First-generation headsets
    {0x2010, "ARVEN", "ARVEN", 179},
    {0x2011, "ARVEN-L", "ARVEN-L", 180},
    {0x2020, "ARVEN PLUS", "ARVEN_PLUS", 181},
    {0x2030, "ARVEN DUO", "ARVEN_DUO", 182},
    {0x2110, "BRISKO", "BRISKO", 185},
    {0x2120, "BRISKO II", "BRISKO_II", 189},
    {0x2210, "CALDO", "CALDO", 191},
    {0x2310, "DREVA", "DREVA", 192},
    // Compact headsets and the camera that presents a drive
    {0x3010, "TESKA", "TESKA", 193},
    {0x3020, "TOLVA", "TOLVA", 195},
    {0x3030, "TESKA PRO", "TESKA_PRO", 196},
    {0x3032, "TESKA PRO R", "TESKA_PRO_R", 196},
    {0x3040, "TESKA MAX", "TESKA_MAX", 198},
    {0x3050, "TESKA MAX R", "TESKA_MAX_R", 198},
    {0x3052, "TESKA MAX RS", "TESKA_MAX_RS", 199},
    {0x3060, "NORRO", "NORRO", 200},
    {0x3070, "NORRO LITE", "NORRO_LITE", 200},
    {0x3072, "NORRO LITE R", "NORRO_LITE_R", 200},
    {0x3080, "NORRO MINI", "NORRO_MINI", 210},
    {0x3082, "NORRO MINI R", "NORRO_MINI_R", 210},
    {0x3085, "NORRO MINI X", "NORRO_MINI_X", 211},
    // Helmet intercom headsets
    {0x3110, "VEDRAN", "VEDRAN", 213},
    {0x3112, "VEDRAN-S", "VEDRAN-S", 215},
    {0x3114, "VEDRAN-S2", "VEDRAN-S2", 215},
    {0x3116, "VEDRAN PLUS", "VEDRAN_PLUS", 216},
    {0x3118, "VEDRAN PLUS R", "VEDRAN_PLUS_R", 216},
    {0x3124, "VEDRAN LITE", "VEDRAN_LITE", 213},
    {0x3126, "VEDRAN LITE Audio Kit", "VEDRAN_LITE_AK", 213},
    {0x3127, "VEDRAN LITE HD", "VEDRAN_LITE_HD", 213},
    {0x3128, "VEDRAN LITE R", "VEDRAN_LITE_R", 213},
    {0x3130, "VEDRAN TOUR", "VEDRAN_TOUR", 217},
    {0x3132, "VEDRAN TOUR R", "VEDRAN_TOUR_R", 217},
    {0x3134, "VEDRAN TOUR HD", "VEDRAN_TOUR_HD", 217},
    {0x3136, "VEDRAN TOUR HD R", "VEDRAN_TOUR_HD_R", 217},
    {0x3140, "VEDRAN CITY", "VEDRAN_CITY", 219},
    {0x3142, "VEDRAN CITY DUO", "VEDRAN_CITY_DUO", 221},
    {0x3143, "VEDRAN CITY DUO R", "VEDRAN_CITY_DUO", 221},
    {0x3144, "VEDRAN CITY Audio Kit", "VEDRAN_CITY_AK", 219},
    {0x3146, "VEDRAN CITY HD", "VEDRAN_CITY_HD", 219},
    {0x3148, "VEDRAN CITY HD R", "VEDRAN_CITY_HD_R", 219},
    {0x3150, "VEDRAN TRAIL", "VEDRAN_TRAIL", 222},
    {0x3152, "VEDRAN TRAIL MINI", "VEDRAN_TRAIL_MINI", 223},
    {0x3154, "VEDRAN TRAIL HD", "VEDRAN_TRAIL_HD", 222},
    {0x3156, "VEDRAN TRAIL HD R", "VEDRAN_TRAIL_HD_R", 222},
    {0x3162, "VEDRAN-X", "VEDRAN-X", 224},
    {0x3170, "VEDRAN-XL", "VEDRAN-XL", 226},
    // Universal intercom headsets and the DUVAN cameras
    {0x3210, "KESTRA", "KESTRA", 230},
    {0x3211, "KESTRA-R", "KESTRA-R", 231},
    {0x3212, "KESTRA-S", "KESTRA-S", 233},
    {0x3213, "KESTRA-SR", "KESTRA-SR", 233},
    {0x3214, "KESTRA-T", "KESTRA-T", 235},
    {0x3215, "KESTRA-TR", "KESTRA-TR", 235},
    {0x3216, "KESTRA-V", "KESTRA-V", 237},
    {0x3217, "KESTRA-VL", "KESTRA-VL", 239},
    {0x3218, "KESTRA-W", "KESTRA-W", 242},
    {0x3219, "KESTRA-WR", "KESTRA-WR", 242},
    {0x321A, "KESTRA-X", "KESTRA-X", 244},
    {0x321B, "KESTRA-XR", "KESTRA-XR", 244},
    {0x321C, "KESTRA-Y", "KESTRA-Y", 246},
    {0x321D, "KESTRA-YL", "KESTRA-YL", 248},
    {0x3221, "KESTRA EVO", "KESTRA_EVO", 250},
    {0x3223, "KESTRA EVO LITE", "KESTRA_EVO_LITE", 250},
    {0x3232, "DUVAN", "DUVAN", 253},
    {0x3233, "DUVAN-2", "DUVAN-2", 255},
    {0x3240, "KESTRA MAX", "KESTRA_MAX", 257},
    {0x3260, "KESTRA ONE", "KESTRA_ONE", 259},
    {0x3264, "KESTRA ONE R", "KESTRA_ONE_R", 259},
    // Group riding headsets
    {0x3300, "SALKA", "SALKA", 261},
    {0x3310, "SALKA PRO", "SALKA_PRO", 264},
    {0x3320, "SALKA PRO R", "SALKA_PRO_R", 264},
    {0x3330, "SALKA PRO HD", "SALKA_PRO_HD", 264},
    {0x3340, "SALKA TOUR", "SALKA_TOUR", 266},
    {0x3341, "SALKA TOUR R", "SALKA_TOUR_R", 266},
    {0x3342, "SALKA TOUR HD", "SALKA_TOUR_HD", 266},
    {0x3343, "SALKA TOUR HD R", "SALKA_TOUR_HD_R", 266},
    {0x3350, "SALKA-E", "SALKA-E", 268},
    {0x3360, "SALKA-E2", "SALKA-E2", 268},
    {0x3370, "SALKA-F", "SALKA-F", 270},
    {0x3380, "SALKA-F2", "SALKA-F2", 270},
    // Open-face helmet headsets
    {0x3400, "PORVEN", "PORVEN", 272},
    {0x3410, "PORVEN-S", "PORVEN-S", 275},
    {0x3420, "MOSKEL", "MOSKEL", 278},
    {0x3430, "HALBEK", "HALBEK", 280},
    // Audio accessories
    {0x3500, "ORSANT", "ORSANT", 282},
    {0x3540, "ORSANT Speaker Kit", "ORSANT_SPK", 285},
    {0x3550, "ORSANT Mic Kit", "ORSANT_MIC", 288},
    {0x3560, "ORSANT Remote", "ORSANT_REMOTE", 290},
    {0x3570, "ORSANT Adapter", "ORSANT_ADAPTER", 294},
    // Sports headsets
    {0x3701, "MERVA", "MERVA", 295},
    {0x3800, "MERVA RUN", "MERVA_RUN", 296},
    {0x3900, "MERVA RIDE", "MERVA_RIDE", 297},
    // Mesh intercom headsets
    {0x4010, "TRAVEN", "TRAVEN", 299},
    {0x4020, "TRAVEN-M", "TRAVEN-M", 301},
    {0x4021, "TRAVEN-M2", "TRAVEN-M2", 301},
    {0x4023, "TRAVEN-M3", "TRAVEN-M3", 301},
    {0x4030, "TRAVEN PLUS", "TRAVEN_PLUS", 304},
    {0x4040, "TRAVEN DUO", "TRAVEN_DUO", 305},
    {0x4050, "TRAVEN DUO R", "TRAVEN_DUO_R", 305},
    // Bluetooth microphones and handlebar remotes
    {0x4110, "ESKARO", "ESKARO", 309},
    {0x4111, "ESKARO Dial", "ESKARO_DIAL", 311},
    {0x4112, "Quarvelle", "Quarvelle", 312},
    {0x4113, "ESKARO Dial R", "ESKARO_DIAL_R", 311},
    {0x4120, "ESKARO-2", "ESKARO-2", 313},
    // KORVI series
    {0x4210, "KORVI EVO", "KORVI_EVO", 360},
    // Smart helmets
    {0x4310, "HELMIR", "HELMIR", 314},
    {0x4330, "HELMIR-S", "HELMIR-S", 316},
    {0x4350, "HELMIR-X", "HELMIR-X", 318},
    {0x4410, "HELMIR TOUR", "HELMIR_TOUR", 319},
    {0x4430, "HELMIR TOUR S", "HELMIR_TOUR_S", 319},
    {0x4510, "HELMIR CITY", "HELMIR_CITY", 320},
    {0x4530, "HELMIR CITY S", "HELMIR_CITY_S", 320},
    {0x4610, "HELMIR TRAIL", "HELMIR_TRAIL", 321},
    // YORSKE headsets (chip-vendor DFU road; regional twins share key names)
    {0x4D05, "YORSKE-M", "YORSKE-M", 177},
    {0x4D06, "YORSKE-M Audio Kit", "YORSKE-M-AK", 177},
    {0x4D10, "YORSKE", "YORSKE", 178},
    {0x4D15, "YORSKE-FM", "YORSKE-FM", 322},
    {0x4D16, "YORSKE-FM HD", "YORSKE-FM-HD", 325},
    {0x4D20, "YORSKE-C", "YORSKE-C", 327},
    {0x4D21, "YORSKE-C2", "YORSKE-C2", 327},
    {0x4D30, "YORSKE (EU)", "YORSKE", 178},
    {0x4D35, "YORSKE-M (EU)", "YORSKE-M", 177},
    {0x4D40, "YORSKE (AS)", "YORSKE", 178},
    {0x4D45, "YORSKE-FM (EU)", "YORSKE-FM", 322},
    {0x4D50, "YORSKE-C (EU)", "YORSKE-C", 327},
    {0x4D55, "YORSKE-M (AS)", "YORSKE-M", 177},
    {0x4D65, "YORSKE-FM (AS)", "YORSKE-FM", 322},
    {0x4D75, "YORSKE-D", "YORSKE-D", 330},
    {0x4D76, "YORSKE-D Audio Kit", "YORSKE-D-AK", 330},
    {0x4D85, "YORSKE-E", "YORSKE-E", 332},
    {0x4D86, "YORSKE-E Audio Kit", "YORSKE-E-AK", 332},
    // VARDAL headsets (chip-vendor DFU road; regional twins share key names)
    {0x5010, "VARDAL", "VARDAL", 334},
    {0x5011, "VARDAL-K", "VARDAL-K", 336},
    {0x5020, "VARDAL-P", "VARDAL-P", 338},
    {0x5030, "VARDAL-T", "VARDAL-T", 341},
    {0x5040, "VARDAL-FM", "VARDAL-FM", 342},
    {0x5050, "VARDAL-FM (EU)", "VARDAL-FM", 342},
    {0x5060, "VARDAL (EU)", "VARDAL", 334},
    {0x5061, "VARDAL (AS)", "VARDAL", 334},
    {0x5070, "VARDAL-P (EU)", "VARDAL-P", 338},
    {0x5080, "VARDAL-T (EU)", "VARDAL-T", 341},
    // Scooter and cycling headsets
    {0x5210, "BOSKA", "BOSKA", 344},
    {0x5310, "LIMBRA", "LIMBRA", 346},
    {0x5320, "LIMBRA-S", "LIMBRA-S", 347},
    {0x5330, "LIMBRA-X", "LIMBRA-X", 349},
    {0x5345, "LIMBRA PRO", "LIMBRA_PRO", 350},
    // PELDRA headsets
    {0x5410, "PELDRA", "PELDRA", 353},
    {0x5412, "PELDRA-R", "PELDRA-R", 354},
    {0x5414, "PELDRA PLUS", "PELDRA_PLUS", 355},
    {0x5416, "PELDRA PLUS R", "PELDRA_PLUS_R", 355},
    {0x5418, "PELDRA HD", "PELDRA_HD", 353},
    {0x5420, "PELDRA MAX", "PELDRA_MAX", 356},
    {0x5424, "PELDRA MAX R", "PELDRA_MAX_R", 356},
    {0x5426, "PELDRA MAX HD", "PELDRA_MAX_HD", 356},
    {0x5428, "PELDRA MAX HD R", "PELDRA_MAX_HD_R", 356},
    {0x5430, "PELDRA TOUR", "PELDRA_TOUR", 357},
    {0x5432, "PELDRA TOUR R", "PELDRA_TOUR_R", 357},
    {0x5434, "PELDRA TOUR HD", "PELDRA_TOUR_HD", 357},
    {0x5440, "PELDRA-2", "PELDRA-2", 362},
    {0x5441, "PELDRA-2S", "PELDRA-2S", 364},
    {0x5442, "PELDRA-2T", "PELDRA-2T", 365},
    {0x5443, "PELDRA-2U", "PELDRA-2U", 367},
    {0x5444, "PELDRA-2V", "PELDRA-2V", 369},
    {0x5445, "PELDRA-2W", "PELDRA-2W", 371},
    {0x5451, "PELDRA-2S Dual", "PELDRA-2S", 364},
    // ZANTO cameras and camera headsets
    {0x5510, "ZANTO", "ZANTO", 374},
    {0x5520, "ZANTO H", "ZANTO-H", 376},
    {0x5522, "ZANTO H2", "ZANTO-H2", 376},
    {0x5524, "ZANTO H3", "ZANTO-H3", 376},
    {0x5526, "ZANTO H4", "ZANTO-H4", 376},
    {0x5530, "ZANTO J", "ZANTO-J", 378},
    {0x5532, "ZANTO J2", "ZANTO-J2", 378},
    {0x5534, "ZANTO J3", "ZANTO-J3", 378},
    {0x5536, "ZANTO J4", "ZANTO-J4", 378},
    {0x5538, "ZANTO J5", "ZANTO-J5", 378},
    {0x5550, "ZANTO K", "ZANTO-K", 380},
    {0x5552, "ZANTO K2", "ZANTO-K2", 380},
    {0x5553, "ZANTO K3", "ZANTO-K3", 380},
    {0x5560, "ZANTO L", "ZANTO-L", 382},
    {0x5562, "ZANTO L2", "ZANTO-L2", 382},
    {0x5564, "ZANTO L3", "ZANTO-L3", 382},
    {0x5570, "ZANTO EVO", "ZANTOEVO", 385},
    {0x5576, "FENDRICO", "FENDRICO", 387},
    {0x5580, "ZANTO PRO", "ZANTOPRO", 389},
    {0x5590, "ZANTO N", "ZANTO-N", 391},
    {0x5591, "ZANTO N1", "ZANTO-N1", 391},
    {0x5592, "ZANTO N2", "ZANTO-N2", 391},
    {0x5593, "ZANTO N3", "ZANTO-N3", 391},
    {0x5594, "ZANTO N4", "ZANTO-N4", 391},
    {0x5595, "ZANTO N5", "ZANTO-N5", 391},
    {0x5596, "ZANTO N6", "ZANTO-N6", 391},
    {0x5597, "ZANTO N7", "ZANTO-N7", 391},
    {0x5598, "ZANTO N8", "ZANTO-N8", 391},
    // QUILVA headsets
    {0x5600, "QUILVA", "QUILVA", 395},
    {0x5610, "QUILVA PLUS", "QUILVA_PLUS", 398},
    {0x5611, "QUILVA PLUS R", "QUILVA_PLUS_R", 398},
    {0x5612, "QUILVA PLUS HD", "QUILVA_PLUS_HD", 398},
    {0x5620, "QUILVA MAX", "QUILVA_MAX", 400},
    {0x5621, "QUILVA MAX R", "QUILVA_MAX_R", 400},
    {0x5622, "QUILVA MAX HD", "QUILVA_MAX_HD", 400},
    {0x5623, "QUILVA MAX HD R", "QUILVA_MAX_HD_R", 400},
    {0x5624, "QUILVA LITE", "QUILVA_LITE", 395},
    {0x5630, "QUILVA ONE", "QUILVA_ONE", 402},
    {0x5632, "QUILVA ONE R", "QUILVA_ONE_R", 402},
    // SORVEN headsets
    {0x5710, "SORVEN", "SORVEN", 404},
    {0x5720, "SORVEN-2", "SORVEN-2", 406},
    {0x5910, "SORVEN TOUR", "SORVEN_TOUR", 409},
    {0x5920, "SORVEN TOUR 2", "SORVEN_TOUR_2", 409},
    // TANDOR headsets
    {0x6000, "TANDOR", "TANDOR", 411},
    {0x6010, "TANDOR PRO", "TANDOR_PRO", 413},
    {0x6012, "TANDOR PRO R", "TANDOR_PRO_R", 413},
    {0x6014, "TANDOR PRO HD", "TANDOR_PRO_HD", 413},
    {0x6016, "TANDOR PRO HD R", "TANDOR_PRO_HD_R", 413},
    {0x6018, "TANDOR MAX", "TANDOR_MAX", 415},
    {0x6020, "TANDOR-A", "TANDOR-A", 417},
    {0x6022, "TANDOR-A2", "TANDOR-A2", 417},
    {0x6024, "TANDOR-A3", "TANDOR-A3", 417},
    {0x6026, "TANDOR TOUR", "TANDOR_TOUR", 420},
    {0x6028, "TANDOR TOUR R", "TANDOR_TOUR_R", 420},
    {0x6030, "TANDOR CITY", "TANDOR_CITY", 422},
    {0x6032, "TANDOR CITY R", "TANDOR_CITY_R", 422},
    {0x6034, "TANDOR TRAIL", "TANDOR_TRAIL", 424},
    {0x6036, "TANDOR-B", "TANDOR-B", 426},
    {0x6038, "TANDOR-B2", "TANDOR-B2", 426},
    {0x6039, "TANDOR-B3", "TANDOR-B3", 426},
    {0x6042, "TANDOR EVO", "TANDOR_EVO", 428},
    // ULMAR helmet systems
    {0x6110, "ULMAR", "ULMAR", 430},
    {0x6111, "ULMAR-R", "ULMAR-R", 433},
    {0x6112, "ULMAR PLUS", "ULMAR_PLUS", 435},
    {0x6114, "ULMAR PLUS R", "ULMAR_PLUS_R", 435},
    {0x6120, "ULMAR-2", "ULMAR-2", 437},
    {0x6121, "ULMAR-2R", "ULMAR-2R", 441},
    // GALDRA headsets
    {0x6210, "GALDRA", "GALDRA", 443},
    {0x6310, "GALDRA-S", "GALDRA-S", 446},
    {0x6320, "GALDRA-T", "GALDRA-T", 448},
    {0x6322, "GALDRA-TR", "GALDRA-TR", 448},
    {0x6330, "GALDRA-V", "GALDRA-V", 450},
    {0x6335, "GALDRA-VR", "GALDRA-VR", 450},
    {0x6340, "GALDRA-W", "GALDRA-W", 452},
    // IRVENA headsets
    {0x6400, "IRVENA", "IRVENA", 454},
    {0x6420, "IRVENA LITE", "IRVENA_LITE", 454},
    {0x6430, "IRVENA SPORT", "IRVENA_SPORT", 457},
    {0x6440, "IRVENA CITY", "IRVENA_CITY", 459},
    {0x6450, "IRVENA TOUR", "IRVENA_TOUR", 461},
    {0x6460, "IRVENA-M", "IRVENA-M", 463},
    {0x6461, "IRVENA-M2", "IRVENA-M2", 463},
    {0x6470, "IRVENA-N", "IRVENA-N", 465},
    {0x6480, "IRVENA-P", "IRVENA-P", 468},
    {0x6481, "IRVENA-P2", "IRVENA-P2", 468},
    {0x6490, "IRVENA-Q", "IRVENA-Q", 470},
    {0x6491, "IRVENA-Q2", "IRVENA-Q2", 470},
    // OKSARI headsets
    {0x6500, "OKSARI", "OKSARI", 472},
    {0x6510, "OKSARI-S", "OKSARI-S", 474},
    {0x6600, "OKSARI Dial", "OKSARI_DIAL", 476},
    {0x6610, "OKSARI Dial R", "OKSARI_DIAL_R", 476},
    {0x6620, "OKSARI Dial 2", "OKSARI_DIAL_2", 476},
    {0x6700, "OKSARI Remote", "OKSARI_REMOTE", 479},
    // NIVARO headsets
    {0x6800, "NIVARO", "NIVARO", 481},
    {0x6801, "NIVARO A", "NIVARO-A", 483},
    {0x6802, "NIVARO A2", "NIVARO-A2", 483},
    {0x6803, "NIVARO A3", "NIVARO-A3", 483},
    {0x6804, "NIVARO B", "NIVARO-B", 485},
    {0x6805, "NIVARO-B Audio Kit", "NIVARO-B-AK", 485},
    {0x6806, "NIVARO-C", "NIVARO-C", 487},
    {0x6807, "NIVARO-C2", "NIVARO-C2", 487},
    {0x6808, "NIVARO-D", "NIVARO-D", 490},
    {0x6810, "NIVARO PRO", "NIVARO_PRO", 492},
    {0x6811, "NIVARO PRO R", "NIVARO_PRO_R", 492},
    {0x6812, "NIVARO PRO HD", "NIVARO_PRO_HD", 492},
    {0x6814, "NIVARO PRO HD R", "NIVARO_PRO_HD_R", 492},
    {0x6815, "NIVARO PRO Audio Kit", "NIVARO_PRO_AK", 492},
    {0x6816, "NIVARO MAX", "NIVARO_MAX", 494},
    {0x6817, "NIVARO MAX Audio Kit", "NIVARO_MAX_AK", 494},
    {0x6821, "NIVARO TOUR", "NIVARO_TOUR", 496},
    {0x6822, "NIVARO TOUR Audio Kit", "NIVARO_TOUR_AK", 496},
    {0x6824, "NIVARO TOUR HD", "NIVARO_TOUR_HD", 496},
    {0x6825, "NIVARO TOUR HD R", "NIVARO_TOUR_HD_R", 496},
    {0x6828, "NIVARO CITY", "NIVARO_CITY", 498},
    {0x6831, "NIVARO CITY R", "NIVARO_CITY_R", 498},
    {0x6838, "NIVARO TRAIL", "NIVARO_TRAIL", 501},
    {0x6839, "NIVARO TRAIL R", "NIVARO_TRAIL_R", 501},
    {0x683A, "NIVARO TRAIL HD", "NIVARO_TRAIL_HD", 501},
    {0x6840, "NIVARO ONE", "NIVARO_ONE", 503},
    {0x6841, "NIVARO ONE Audio Kit", "NIVARO_ONE_AK", 503},
    {0x6845, "NIVARO ONE Lite", "NIVARO_ONE_LITE", 503},
    {0x6846, "NIVARO EVO", "NIVARO_EVO", 505},
    {0x6847, "NIVARO EVO R", "NIVARO_EVO_R", 505},
    {0x6848, "NIVARO EVO HD", "NIVARO_EVO_HD", 505},
    // ZELKA headsets
    {0x6900, "ZELKA", "ZELKA", 507},
    {0x6910, "ZELKA-S", "ZELKA-S", 509},
    {0x6A01, "ZELKA-T", "ZELKA-T", 512},
    {0x6A02, "ZELKA-T2", "ZELKA-T2", 512},
    {0x6A03, "ZELKA-T3", "ZELKA-T3", 512},
    {0x6A04, "ZELKA-T4", "ZELKA-T4", 512},
};
// clang-format on

constexpr bool IsStrictlyAscending()
{
    // Each row is compared with the one before it, so the loop starts at 1. Using >= rejects a
    // repeated id as well as a falling one. If 0x3143 were written before 0x3142, then 0x3143 >=
    // 0x3142 would hold and the check would return false.
    for (std::size_t i = 1; i < std::size(kProducts); ++i)
        if (kProducts[i - 1].id >= kProducts[i].id)
            return false;
    // Reached only when every neighbouring pair rises.
    return true;
}
// Runs at compile time, so a misplaced or repeated row stops the build. FindProduct returns the
// first match, and a repeated id would leave its later row unreachable.
static_assert(IsStrictlyAscending(), "product rows must be in ascending id order, each id once");

// Scans the rows in order and returns the address of the first row whose id matches. The rows are
// static, so the pointer stays valid for the whole run and must not be freed. An id that is not in
// the table gives nullptr, and each public function below checks for that before using the row.
const ProductRow* FindProduct(ProductId productId)
{
    // A linear scan, so each lookup may touch every row. The ascending order is checked at compile
    // time but not used here.
    for (const ProductRow& row : kProducts)
        if (row.id == productId)
            return &row;
    // Callers treat nullptr as an unknown product: GetProductName clears its output,
    // GetProductPictureId returns the default picture, and PictureDependsOnVariantCode returns
    // FALSE.
    return nullptr;
}

// The KORVI EVO housings differ in the variant code that the device reports;
// any code not listed here shows the row's own picture.
constexpr ProductId kVariantPictureProduct = 0x4210;

// Links one variant code reported by the device to a picture id that replaces the row's own
// picture for product 0x4210.
struct VariantPicture
{
    // Compared for exact equality; codes that are not listed never match.
    int variantCode;
    // A picture id used in place of the row's pictureId.
    int pictureId;
};

// clang-format off
constexpr VariantPicture kVariantPictures[] = {
    {0, 284}, {11, 284},
    {16, 358}, {27, 358},
};
// clang-format on

int GetVariantPictureId(int variantCode, int otherPictureId)
{
    // The first entry with an equal code wins. Codes 0 and 11 give 284, and 16 and 27 give 358.
    // Code 5 matches nothing and falls through to the row's picture, 360 for 0x4210.
    for (const VariantPicture& entry : kVariantPictures)
        if (entry.variantCode == variantCode)
            return entry.pictureId;
    // Any unlisted code, including a negative one, ends here.
    return otherPictureId;
}

} // namespace

// Writes the name into the caller's out and returns that same string, so the call can be used
// inside an expression. keyName TRUE picks the key name and FALSE the display name: 0x3143 gives
// "VEDRAN CITY DUO R" or "VEDRAN_CITY_DUO".
CString& GetProductName(CString& out, ProductId productId, BOOL keyName)
{
    const ProductRow* row = FindProduct(productId);
    // Clearing out means a reused string never keeps an earlier product's name when this id is
    // unknown, and callers can test for empty.
    if (!row)
        out.Empty();
    else
        out = keyName ? row->keyName : row->displayName;
    // The same object as the argument, now holding the name or empty.
    return out;
}

// Calls queryVariantCode only for a known 0x4210 row. Every other product, and any unknown id,
// returns without calling it, so the callback may be expensive or may need the device to be
// connected.
int GetProductPictureId(ProductId productId, const std::function<int()>& queryVariantCode)
{
    const ProductRow* row = FindProduct(productId);
    // An unknown id returns early, so the callback is never invoked for it.
    if (!row)
        return DEFAULT_PRODUCT_PICTURE_ID;
    // An empty function counts as code 0, which gives picture 284. A callback that returns 16
    // gives 358, and one that returns 99 gives the row's 360.
    if (productId == kVariantPictureProduct)
        return GetVariantPictureId(queryVariantCode ? queryVariantCode() : 0, row->pictureId);
    // Every other known product keeps the picture from its row, so regional twins and editions
    // that share a picture id show the same image.
    return row->pictureId;
}

// Tells callers ahead of time whether GetProductPictureId would call queryVariantCode for this
// product. It uses the same two conditions as that function: the id equals kVariantPictureProduct
// and a row exists for it.
BOOL PictureDependsOnVariantCode(ProductId productId)
{
    // Both conditions must hold. If the 0x4210 row were taken out of the table, this would return
    // FALSE, matching GetProductPictureId, which would then return the default picture without
    // calling the callback.
    return productId == kVariantPictureProduct && FindProduct(productId) != nullptr;
}
