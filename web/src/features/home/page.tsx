export default function HomePage() {
  return <h1 className="px-8 text-xl font-medium">Home</h1>;
}
