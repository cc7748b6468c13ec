<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>مقدمة</translation>
    </message>
    <message>
        <source>Simple Cases</source>
        <translation>حالات بسيطة</translation>
    </message>
    <message>
        <source>At An Angle</source>
        <translation>بزاوية</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>استكشاف</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>اختبار ذاتي</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>خط الأعداد</translation>
    </message>
    <message>
        <source>Scalars</source>
        <translation>الكميات القياسية</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>المتجهات</translation>
    </message>
    <message>
        <source>Same Direction</source>
        <translation>الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Opposite Direction</source>
        <translation>اتجاه معاكس</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>طريقة متوازي الأضلاع</translation>
    </message>
    <message>
        <source>General  Method</source>
        <translation>الطريقة العامة</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>عدة متجهات</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>مختبر المتجهات</translation>
    </message>
    <message>
        <source>Same Direction Test</source>
        <translation>اختبار ذاتي: الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Opposite Direction Test</source>
        <translation>اختبار ذاتي: اتجاه معاكس</translation>
    </message>
    <message>
        <source>Parallelogram Method Test</source>
        <translation>اختبار ذاتي: طريقة متوازي الأضلاع</translation>
    </message>
    <message>
        <source>General Method Test</source>
        <translation>اختبار ذاتي: الطريقة العامة</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>نتائجي</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>MultipleVectorsScene</name>
    <message>
        <source>Kept for recording</source>
        <translation>محفوظ للتسجيل</translation>
    </message>
    <message>
        <source>%1 from Blue</source>
        <translation>%1 من الأزرق</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>المتجه</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(اللون)</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>اكتب الفاصل العشري «%1» كما في %2.</translation>
    </message>
</context>
<context>
    <name>StageWords</name>
    <message>
        <source>Magnitude</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(نسبي)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>(Degrees)</source>
        <translation>(درجات)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
</context>
<context>
    <name>quorvane::DefinitionsLesson</name>
    <message>
        <source>Definitions</source>
        <translation>تعريفات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Scalar:</source>
        <translation>كمية قياسية:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude.</source>
        <translation>مصطلح مرتبط بقياس المقدار.</translation>
    </message>
    <message>
        <source>Vector:</source>
        <translation>متجه:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude and directions.</source>
        <translation>مصطلح مرتبط بقياس المقدار والاتجاه.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>المال</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>أمثلة:</translation>
    </message>
    <message>
        <source>2 m</source>
        <translation>2 م</translation>
    </message>
    <message>
        <source>10 ft/sec</source>
        <translation>10 قدم/ث</translation>
    </message>
    <message>
        <source>$20</source>
        <translation>20 دولارًا</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>السرعة المتجهة</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>القوة</translation>
    </message>
    <message>
        <source>2 ft East</source>
        <translation>2 قدم شرقًا</translation>
    </message>
    <message>
        <source>5 m/sec West</source>
        <translation>5 م/ث غربًا</translation>
    </message>
    <message>
        <source>5 nt down</source>
        <translation>5 نيوتن لأسفل</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>متجهات بزاوية</translation>
    </message>
    <message>
        <source>General Vector Method</source>
        <translation>الطريقة العامة للمتجهات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>حل سريع</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>تعذّر حفظ اللغة؛ ستبقى سارية حتى يُغلق البرنامج.</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsLesson</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>عدة متجهات بزوايا</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>عدة متجهات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Record Data</source>
        <translation>تسجيل البيانات</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>حل سريع</translation>
    </message>
    <message>
        <source>Final Trial 2</source>
        <translation>التجربة النهائية 2</translation>
    </message>
</context>
<context>
    <name>quorvane::NumberLineLesson</name>
    <message>
        <source>The Number Line</source>
        <translation>خط الأعداد</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>أعداد عشوائية بإشاراتها</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionLesson</name>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>متجهات في اتجاه معاكس</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions </source>
        <translation>متجهات في اتجاه معاكس</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>متجهات بزاوية</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>طريقة متوازي الأضلاع</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>حل سريع</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionLesson</name>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>متجهات في الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorPositionsLesson</name>
    <message>
        <source>Vector Properties</source>
        <translation>خصائص المتجهات</translation>
    </message>
    <message>
        <source>Vector Positions and Movements</source>
        <translation>مواضع المتجهات وحركاتها</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
</context>
</TS>
