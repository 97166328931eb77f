/*
 * Implements a variant that holds nothing, a scalar, text, or a vector or map of further values,
 * so that one value can be a whole tree. m_type says which member counts; containers are owned
 * through unique pointers and copied deeply. The scalar readers convert between kinds where they
 * can and otherwise give zero, false or empty text, while the container readers fall back to a
 * shared empty one. Both assignments allow for a source that sits inside the target's own tree.
 */
#include "engine/Value.h"

#include "engine/StringUtils.h"

namespace engine {

namespace {

const ValueVector& EmptyVector()
{
    // Created on first use and kept until the program ends, so callers can hold the reference.
    static const ValueVector empty;
    return empty;
}

const ValueMap& EmptyMap()
{
    static const ValueMap empty;
    return empty;
}

} // namespace

const Value Value::Null;

Value::Value(bool v) : m_type(Type::BOOLEAN), m_bool(v) {}
Value::Value(int v) : m_type(Type::INTEGER), m_int(v) {}
// Shares the double type but keeps the float's rounding: 0.1f is stored as about 0.1000000015 and
// does not equal a Value made from 0.1.
Value::Value(float v) : m_type(Type::DOUBLE), m_double(v) {}
Value::Value(double v) : m_type(Type::DOUBLE), m_double(v) {}
// A null pointer gives an empty text of type STRING, not a NONE value.
Value::Value(const char* v) : m_type(Type::STRING), m_string(v ? v : "") {}
Value::Value(const std::string& v) : m_type(Type::STRING), m_string(v) {}
Value::Value(std::string&& v) : m_type(Type::STRING), m_string(std::move(v)) {}
Value::Value(const ValueVector& v) : m_type(Type::VECTOR), m_vector(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v) : m_type(Type::VECTOR), m_vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : m_type(Type::MAP), m_map(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : m_type(Type::MAP), m_map(std::make_unique<ValueMap>(std::move(v))) {}

// Cloning a container copies its elements through this same constructor, so the two trees share
// nothing afterwards.
Value::Value(const Value& other)
    : m_type(other.m_type), m_bool(other.m_bool), m_int(other.m_int), m_double(other.m_double),
      m_string(other.m_string),
      m_vector(other.m_vector ? std::make_unique<ValueVector>(*other.m_vector) : nullptr),
      m_map(other.m_map ? std::make_unique<ValueMap>(*other.m_map) : nullptr)
{
}

// The assignment does the work and leaves other as NONE.
Value::Value(Value&& other) noexcept
{
    *this = std::move(other);
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        Value copy(other);   // copy first: other may live inside this tree
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this == &other)
        return *this;
    // Take everything out of other before touching this: other may live inside this tree.
    const Type type = other.m_type;
    std::string text = std::move(other.m_string);
    std::unique_ptr<ValueVector> vector = std::move(other.m_vector);
    std::unique_ptr<ValueMap> map = std::move(other.m_map);
    m_bool = other.m_bool;
    m_int = other.m_int;
    m_double = other.m_double;
    other.m_type = Type::NONE;   // a moved-from container must not claim its lost pointer
    m_type = type;
    m_string = std::move(text);
    // The old containers die here and may take other with them, as when a vector value is assigned
    // one of its own elements. Nothing from here on may read other.
    m_vector = std::move(vector);
    m_map = std::move(map);
    return *this;
}

Value::~Value() = default;

int Value::asInt() const
{
    switch (m_type) {
    case Type::BOOLEAN: return m_bool ? 1 : 0;
    case Type::INTEGER: return m_int;
    case Type::DOUBLE: return ClampToInt(m_double);
    case Type::STRING: {
        double v = 0.0;
        // Text that does not parse counts as 0, the same as NONE and containers.
        return ParseNumber(m_string, &v) ? ClampToInt(v) : 0;
    }
    default: return 0;
    }
}

float Value::asFloat() const
{
    // Large integers lose digits on the way: 16777217 comes back as 16777216.
    return float(asDouble());
}

double Value::asDouble() const
{
    switch (m_type) {
    case Type::BOOLEAN: return m_bool ? 1.0 : 0.0;
    case Type::INTEGER: return m_int;
    case Type::DOUBLE: return m_double;
    case Type::STRING: {
        double v = 0.0;
        return ParseNumber(m_string, &v) ? v : 0.0;
    }
    default: return 0.0;
    }
}

bool Value::asBool() const
{
    switch (m_type) {
    case Type::BOOLEAN: return m_bool;
    case Type::INTEGER: return m_int != 0;
    case Type::DOUBLE: return m_double != 0.0;
    case Type::STRING: {
        // Text is true unless it is empty, one of these two words, or a number equal to zero: "0"
        // is false, "2" and "abc" are true.
        if (m_string.empty() || EqualsNoCase(m_string, "false") || EqualsNoCase(m_string, "no"))
            return false;
        double v = 0.0;
        return !ParseNumber(m_string, &v) || v != 0.0;
    }
    // A container is false even when it has elements.
    default: return false;
    }
}

std::string Value::asString() const
{
    switch (m_type) {
    case Type::BOOLEAN: return m_bool ? "true" : "false";
    case Type::INTEGER: return std::to_string(m_int);
    case Type::DOUBLE: return ShortestText(m_double);
    case Type::STRING: return m_string;
    default: return "";
    }
}

const ValueVector& Value::asValueVector() const
{
    // The reference points into this value, so it must not be used after the value is assigned to
    // or destroyed.
    return m_type == Type::VECTOR ? *m_vector : EmptyVector();
}

const ValueMap& Value::asValueMap() const
{
    return m_type == Type::MAP ? *m_map : EmptyMap();
}

bool Value::operator==(const Value& other) const
{
    // No conversion here: integer 1 and double 1.0 are unequal, though asDouble() gives 1.0 for
    // both.
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return m_bool == other.m_bool;
    case Type::INTEGER: return m_int == other.m_int;
    case Type::DOUBLE: return m_double == other.m_double;
    case Type::STRING: return m_string == other.m_string;
    // Compares contents, not pointers, and recurses through this operator for nested values. The
    // pointer is set whenever the type is VECTOR, since a moved-from value turns into NONE.
    case Type::VECTOR: return *m_vector == *other.m_vector;
    case Type::MAP: return *m_map == *other.m_map;
    }
    return false;
}

} // namespace engine
